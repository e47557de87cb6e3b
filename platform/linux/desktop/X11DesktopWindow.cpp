/*
 * Looks for a program window that hides the root window and settles how it can be handled.
 * FindDesktopWindow goes through the root's children, picks a viewable one that covers a monitor,
 * searches it for the window carrying the desktop type, and copies that window's texts into a
 * TDesktopWindow. From then on no display is needed: DesktopKindOfWindow matches the copied names
 * against a table, and MakeUnknownDesktop puts the struct into a backend whose Record throws.
 */
#include "platform/linux/desktop/X11DesktopWindow.h"

#include <algorithm>
#include <map>

#include "base/Error.h"
#include "platform/linux/desktop/X11Display.h"

namespace zorvel {

namespace {

struct TWindowArea {
  int X = 0, Y = 0, Width = 0, Height = 0;
};

// Shared edges count as covered: a 1920x1080 window at 0,0 covers a monitor of that size and
// place, while one at y 27 with height 1053 does not, since 27 > 0.
bool Covers(const TWindowArea& area, const TMonitor& monitor) {
  return area.X <= monitor.X && area.Y <= monitor.Y && area.X + area.Width >= monitor.X + monitor.Width &&
         area.Y + area.Height >= monitor.Y + monitor.Height;
}

bool IsDesktopType(Display* display, Window window) {
  const Atom desktop = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DESKTOP", False);
  const std::vector<Atom> types = ReadAtoms(display, window, "_NET_WM_WINDOW_TYPE");
  return std::find(types.begin(), types.end(), desktop) != types.end();
}

std::vector<Window> ChildrenOf(Display* display, Window window) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  // A window that has vanished since it was listed makes the query fail and is treated as
  // childless.
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return {};
  std::vector<Window> list(children, children + count);
  if (children) XFree(children);
  return list;
}

// The desktop program's own window: the top-level window itself, or the one a
// reparenting window manager put inside its frame.
std::optional<Window> DesktopClientIn(Display* display, Window frame, int depth = 0) {
  if (IsDesktopType(display, frame)) return frame;
  // The top-level window is depth 0, so its children and grandchildren are still tested, but
  // nothing deeper.
  if (depth == 2) return std::nullopt;
  for (Window child : ChildrenOf(display, frame))
    if (const auto found = DesktopClientIn(display, child, depth + 1)) return found;
  return std::nullopt;
}

TDesktopWindow Describe(Display* display, Window window) {
  TDesktopWindow described;
  const std::vector<std::string> wmClass = ReadTexts(display, window, "WM_CLASS");
  if (!wmClass.empty()) described.Instance = wmClass[0];
  if (wmClass.size() > 1) described.Class = wmClass[1];
  std::vector<std::string> title = ReadTexts(display, window, "_NET_WM_NAME");
  if (title.empty()) title = ReadTexts(display, window, "WM_NAME");
  if (!title.empty()) described.Title = title[0];
  return described;
}

// Changes ASCII letters only, whatever the locale, so the bytes of other UTF-8 characters stay
// intact.
std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// The WM_CLASS names of the desktop windows whose programs we know how to reach.
const std::map<std::string, TDesktopKind>& KnownDesktopPrograms() {
  // Keys must be lower case, because DesktopKindOfWindow lowers a name before looking it up.
  static const std::map<std::string, TDesktopKind> known = {
      {"pcmanfm", TDesktopKind::Lxde},   {"pcmanfm-qt", TDesktopKind::Lxqt},
      {"xfdesktop", TDesktopKind::Xfce}, {"plasmashell", TDesktopKind::Plasma},
      {"caja", TDesktopKind::Mate},      {"nemo-desktop", TDesktopKind::Cinnamon},
      {"nautilus", TDesktopKind::Gnome},
  };
  return known;
}

std::string NameOf(const TDesktopWindow& window) {
  std::string name = "WM_CLASS \"" + window.Instance + "\", \"" + window.Class + "\"";
  if (!window.Title.empty()) name += ", title \"" + window.Title + "\"";
  return name;
}

class TUnknownDesktop : public IWallpaperBackend {
 public:
  explicit TUnknownDesktop(TDesktopWindow window) : window_(std::move(window)) {}
  // Nothing will show the file: one name is enough, and failed installs leave no trail.
  bool NeedsFreshFileName() const override { return false; }
  void Record(const std::string&) override {
    throw TError("The desktop draws its own background over the root window (" + NameOf(window_) +
                 ") and no way is known to give it the wallpaper");
  }
  std::optional<TColor> GetColor() override { return std::nullopt; }
  void SetColor(TColor) override {}

 private:
  TDesktopWindow window_;
};

}  // namespace

std::optional<TDesktopWindow> FindDesktopWindow() {
  TDisplayPtr display = OpenDisplayIfAny();
  if (!display) return std::nullopt;
  Display* x = display.get();
  const std::vector<TMonitor> monitors = Monitors(x);
  // Declared after `display` so that it is destroyed first: its destructor still syncs on the open
  // connection.
  TIgnoredXErrors ignored(x);
  // XQueryTree lists children from the bottom of the stack up, so the lowest match is returned.
  for (Window top : ChildrenOf(x, DefaultRootWindow(x))) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(x, top, &attributes) || attributes.map_state != IsViewable) continue;
    // Positions are relative to the parent, here the root, which puts them in the same coordinates
    // as the monitors.
    const TWindowArea area{attributes.x, attributes.y, attributes.width, attributes.height};
    const auto covered =
        std::count_if(monitors.begin(), monitors.end(), [&](const TMonitor& m) { return Covers(area, m); });
    if (covered == 0) continue;
    if (const auto client = DesktopClientIn(x, top)) {
      TDesktopWindow window = Describe(x, *client);
      window.MonitorsCovered = static_cast<int>(covered);
      return window;
    }
  }
  return std::nullopt;
}

std::optional<TDesktopKind> DesktopKindOfWindow(const TDesktopWindow& window) {
  // The instance has precedence over the class: "desktop" with "Pcmanfm" misses on the first name
  // and gives Lxde on the second.
  for (const std::string& name : {window.Instance, window.Class}) {
    const auto found = KnownDesktopPrograms().find(Lower(name));
    if (found != KnownDesktopPrograms().end()) return found->second;
  }
  return std::nullopt;
}

std::unique_ptr<IWallpaperBackend> MakeUnknownDesktop(const TDesktopWindow& window) {
  return std::make_unique<TUnknownDesktop>(window);
}

}  // namespace zorvel
