#pragma once
#include <cstdint>

// Xlib's macros (None, Bool, Status) would break Qt's headers: include this after them.
// clang-format off
#include <X11/Xlib.h>
// clang-format on

namespace zorvel {

// 24-bit pixels in memory, rows top-down and `Stride` bytes apart, each pixel blue,
// green, red when `BlueFirst`, else red, green, blue.
struct TPixelRows {
  const uint8_t* Bits = nullptr;
  int Width = 0;
  int Height = 0;
  int Stride = 0;
  bool BlueFirst = true;
};

enum class TUploadWay { SharedMemory, Requests };

// Copies the pixels into the top-left corner of `pixmap` (of the screen's default depth
// and visual, at least as large) in the server's own pixel format. They go in strips of
// a bounded number of rows, so no second copy of a screen-sized picture is made: through
// a shared memory segment when `mayShareMemory` and the server offers MIT-SHM on this
// machine, else in ordinary requests. Returns the way taken; throws TError when memory
// runs out.
TUploadWay UploadPixels(Display* display, int screen, Drawable pixmap, const TPixelRows& pixels,
                        bool mayShareMemory = true);

}  // namespace zorvel
