#pragma once
#include <memory>

#include "platform/linux/desktop/QtWallpaperBackend.h"

namespace zorvel {

// A plain X11 session: the picture becomes the root window's background pixmap, kept
// alive after we disconnect and published in _XROOTPMAP_ID and ESETROOT_PMAP_ID for
// programs that draw the desktop behind them, as xsetroot-style tools do.
// The pixels go to the server through shared memory where it offers MIT-SHM, unless
// `mayShareMemory` is false (the ordinary requests of a remote display).
std::unique_ptr<IWallpaperBackend> MakeX11RootWindow(bool mayShareMemory = true);

}  // namespace zorvel
