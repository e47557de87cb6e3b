#pragma once
#include <memory>
#include <string>

// Xlib's macros (None, Bool, Status) would break Qt's headers: include this after them.
// clang-format off
#include <X11/Xlib.h>
// clang-format on

namespace zorvel {

struct TDisplayCloser {
  void operator()(Display* display) const;
};
using TDisplayPtr = std::unique_ptr<Display, TDisplayCloser>;

// The display of $DISPLAY, or null when there is none to open. When the server goes
// away (it ended, the session was logged off), Xlib would end the whole process with
// exit(1), the install's other threads still running: on these connections the calls
// fail instead, and ThrowIfConnectionLost tells.
TDisplayPtr OpenDisplayIfAny();
// The display of $DISPLAY; throws TError `failure` when it cannot be opened.
TDisplayPtr OpenDisplay(const std::string& failure);
// Throws TError when the server of a display opened above has gone.
void ThrowIfConnectionLost(Display* display);

}  // namespace zorvel
