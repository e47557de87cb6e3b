#pragma once
#include <memory>

#include "desktop/Picture.h"

namespace zorvel {

// The picture with one draw or check at a time, for a picture that the window and a
// render on another thread both draw: decoders keep state between calls (a file being
// read, a decoded image made on first use). Its size and opacity never change.
// Null stays null.
std::shared_ptr<IPicture> LockedPicture(std::shared_ptr<IPicture> picture);

}  // namespace zorvel
