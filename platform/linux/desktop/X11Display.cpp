/*
 * Turns Xlib's property, monitor and error-handler calls into plain C++ values. The property
 * readers share ReadProperty, then check the type or format that came back before they interpret
 * the bytes, and a mismatch gives the same empty result as a missing property.
 */
#include "platform/linux/desktop/X11Display.h"

// clang-format off
#include <X11/Xatom.h>
#include <X11/extensions/Xrandr.h>
// clang-format on

#include <cstring>

namespace zorvel {

namespace {

int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// Owns the buffer Xlib allocates, so each early return in the readers frees it. Pass it by
// reference only: a copy would free the same buffer twice.
struct TPropertyData {
  Atom Type = 0;
  int Format = 0;
  unsigned long Count = 0;
  unsigned char* Data = nullptr;
  ~TPropertyData() {
    if (Data) XFree(Data);
  }
};

// Up to 64 KiB of a property, of any type.
bool ReadProperty(Display* display, Window window, Atom property, Atom type, TPropertyData& out) {
  unsigned long after = 0;
  // The length is in 32-bit units, 16384 * 4 = 65536 bytes; a longer property is cut there, as
  // `after` is not looked at.
  return XGetWindowProperty(display, window, property, 0, 16384, False, type, &out.Type, &out.Format, &out.Count,
                            &after, &out.Data) == Success &&
         out.Data != nullptr;
}

}  // namespace

TIgnoredXErrors::TIgnoredXErrors(Display* display) : display_(display) {
  XSync(display_, False);
  // The handler belongs to the whole process, not to this display: errors on other connections are
  // swallowed too, and nested objects must end in reverse order.
  previous_ = XSetErrorHandler(IgnoreXError);
}

TIgnoredXErrors::~TIgnoredXErrors() {
  // Errors arrive late; without this round trip, those of the last requests would reach the
  // restored handler.
  XSync(display_, False);
  XSetErrorHandler(previous_);
}

std::optional<unsigned long> ReadCardinal(Display* display, Window window, Atom property, Atom type) {
  TPropertyData data;
  if (!ReadProperty(display, window, property, type, data) || data.Type != type || data.Format != 32 || data.Count != 1)
    return std::nullopt;
  return *reinterpret_cast<unsigned long*>(data.Data);
}

std::vector<uint32_t> ReadCardinals(Display* display, Window window, const char* property) {
  // With True the atom is not created: None means no such name exists on the server, so no window
  // can have the property.
  const Atom name = XInternAtom(display, property, True);
  TPropertyData data;
  if (name == None || !ReadProperty(display, window, name, XA_CARDINAL, data) || data.Type != XA_CARDINAL ||
      data.Format != 32)
    return {};
  // Xlib hands 32-bit items over as longs.
  const auto* values = reinterpret_cast<const unsigned long*>(data.Data);
  std::vector<uint32_t> cardinals;
  // A long may have 64 bits; the cast keeps the low 32.
  for (unsigned long i = 0; i < data.Count; ++i) cardinals.push_back(static_cast<uint32_t>(values[i]));
  return cardinals;
}

std::vector<Atom> ReadAtoms(Display* display, Window window, const char* property) {
  const Atom name = XInternAtom(display, property, True);
  TPropertyData data;
  if (name == None || !ReadProperty(display, window, name, XA_ATOM, data) || data.Type != XA_ATOM || data.Format != 32)
    return {};
  // Xlib hands 32-bit items over as longs.
  const auto* atoms = reinterpret_cast<const unsigned long*>(data.Data);
  return std::vector<Atom>(atoms, atoms + data.Count);
}

std::vector<std::string> ReadTexts(Display* display, Window window, const char* property) {
  const Atom name = XInternAtom(display, property, True);
  TPropertyData data;
  if (name == None || !ReadProperty(display, window, name, AnyPropertyType, data) || data.Format != 8) return {};
  std::vector<std::string> parts;
  const char* text = reinterpret_cast<const char*>(data.Data);
  for (unsigned long start = 0; start < data.Count;) {
    // The length is bounded by the bytes left, so a last part without NUL is fine. "xfdesktop",
    // NUL, "Xfdesktop", NUL is 20 bytes: start goes 0, 10, 20 and the loop ends.
    std::string part(text + start, strnlen(text + start, data.Count - start));
    start += part.size() + 1;
    parts.push_back(std::move(part));
  }
  return parts;
}

std::vector<TMonitor> Monitors(Display* display) {
  const Window root = DefaultRootWindow(display);
  std::vector<TMonitor> monitors;
  int eventBase = 0, errorBase = 0, major = 0, minor = 0;
  if (XRRQueryExtension(display, &eventBase, &errorBase) && XRRQueryVersion(display, &major, &minor) &&
      (major > 1 || (major == 1 && minor >= 5))) {
    int count = 0;
    XRRMonitorInfo* info = XRRGetMonitors(display, root, True, &count);
    for (int i = 0; i < count; ++i) {
      char* name = info[i].name != None ? XGetAtomName(display, info[i].name) : nullptr;
      monitors.push_back({name ? name : "", info[i].x, info[i].y, info[i].width, info[i].height, info[i].primary != 0});
      if (name) XFree(name);
    }
    if (info) XRRFreeMonitors(info);
  }
  // Also reached when RandR is absent or older than 1.5, so the result has at least one monitor.
  if (monitors.empty()) {
    const int screen = DefaultScreen(display);
    monitors.push_back({"", 0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen), true});
  }
  return monitors;
}

}  // namespace zorvel
