#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/linux/desktop/MonitorLayout.h"
#include "platform/linux/desktop/X11Connection.h"

// Xlib's macros (None, Bool, Status) would break Qt's headers: include this after them.
// clang-format off
#include <X11/Xlib.h>
// clang-format on

namespace zorvel {

// Windows may vanish between two requests about them; while one of these lives, the
// errors that causes are ignored instead of ending the program through Xlib's default
// handler. Everything sent before is flushed first, so no earlier error is hidden.
class TIgnoredXErrors {
 public:
  explicit TIgnoredXErrors(Display* display);
  ~TIgnoredXErrors();
  TIgnoredXErrors(const TIgnoredXErrors&) = delete;
  TIgnoredXErrors& operator=(const TIgnoredXErrors&) = delete;

 private:
  Display* display_;
  int (*previous_)(Display*, XErrorEvent*);
};

// A 32-bit property holding one value of `type`.
std::optional<unsigned long> ReadCardinal(Display* display, Window window, Atom property, Atom type);
// The values of a CARDINAL[] property, each as the 32 bits it holds; empty when there is none.
std::vector<uint32_t> ReadCardinals(Display* display, Window window, const char* property);
// The atoms of an ATOM[] property; empty when there is none.
std::vector<Atom> ReadAtoms(Display* display, Window window, const char* property);
// A text property (UTF8_STRING or STRING); the NUL-separated parts, as WM_CLASS holds.
std::vector<std::string> ReadTexts(Display* display, Window window, const char* property);

// The monitors of the default screen as RandR 1.5 lists them; the whole screen as one
// monitor without a name when RandR lists none.
std::vector<TMonitor> Monitors(Display* display);

}  // namespace zorvel
