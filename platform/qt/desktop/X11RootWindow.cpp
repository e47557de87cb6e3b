#include "platform/qt/desktop/X11RootWindow.h"

// Qt first: Xlib's macros (None, Bool, Status) would break Qt's headers.
#include <QImage>
#include <QString>
#include <cstdlib>
// clang-format off
#include "platform/qt/desktop/X11Display.h"
#include <X11/Xatom.h>
#include <X11/Xutil.h>
// clang-format on

#include "render/Error.h"

namespace zorvel {

namespace {

// The colour is ours to remember: the X server keeps a window's background pixel but
// offers no request to read it back.
constexpr const char* kColorProperty = "_ZORVEL_DESKTOP_COLOR";

TDisplayPtr OpenRootDisplay() { return OpenDisplay("Cannot open the X11 display to set the wallpaper"); }

// The pixel value of an 8-bit channel under the visual's mask.
unsigned long ChannelBits(int value, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  int bits = 0;
  while ((mask >> (shift + bits)) & 1) ++bits;
  const unsigned long scaled =
      bits >= 8 ? static_cast<unsigned long>(value) << (bits - 8) : static_cast<unsigned long>(value) >> (8 - bits);
  return (scaled << shift) & mask;
}

unsigned long PixelOf(const Visual* visual, int r, int g, int b) {
  return ChannelBits(r, visual->red_mask) | ChannelBits(g, visual->green_mask) | ChannelBits(b, visual->blue_mask);
}

void CheckTrueColor(Display* display, int screen) {
  const Visual* visual = DefaultVisual(display, screen);
  if (visual->c_class != TrueColor && visual->c_class != DirectColor)
    throw TError("The X11 display has no true-colour visual for the wallpaper");
}

// Frees the pixmap a previous setter left behind, as long as it is still the published
// one: its owner connection was closed in RetainPermanent mode and only a kill ends it.
// The properties are any program's to write and may name a pixmap long gone; the kill
// then fails with BadValue, which Xlib's default handler would answer by ending us.
void FreePreviousPixmap(Display* display, Window root) {
  const Atom rootId = XInternAtom(display, "_XROOTPMAP_ID", True);
  const Atom esetrootId = XInternAtom(display, "ESETROOT_PMAP_ID", True);
  if (rootId == None || esetrootId == None) return;
  const auto current = ReadCardinal(display, root, rootId, XA_PIXMAP);
  const auto retained = ReadCardinal(display, root, esetrootId, XA_PIXMAP);
  if (!current || !retained || *current != *retained) return;
  TIgnoredXErrors ignored(display);
  XKillClient(display, *retained);
}

void Publish(Display* display, Window root, Pixmap pixmap) {
  for (const char* name : {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"}) {
    const Atom atom = XInternAtom(display, name, False);
    XChangeProperty(display, root, atom, XA_PIXMAP, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&pixmap), 1);
  }
}

Pixmap PixmapOfImage(Display* display, int screen, const QImage& picture) {
  const Window root = RootWindow(display, screen);
  const int depth = DefaultDepth(display, screen);
  Visual* visual = DefaultVisual(display, screen);
  const Pixmap pixmap = XCreatePixmap(display, root, picture.width(), picture.height(), depth);
  // XCreateImage takes the buffer and frees it with XDestroyImage, so it must come from malloc.
  XImage* image = XCreateImage(display, visual, depth, ZPixmap, 0, nullptr, picture.width(), picture.height(), 32, 0);
  image->data = static_cast<char*>(std::malloc(static_cast<size_t>(image->bytes_per_line) * picture.height()));
  if (!image->data) {
    XDestroyImage(image);
    XFreePixmap(display, pixmap);
    throw TError("Not enough memory for the wallpaper");
  }
  for (int y = 0; y < picture.height(); ++y) {
    const uchar* row = picture.constScanLine(y);
    for (int x = 0; x < picture.width(); ++x)
      XPutPixel(image, x, y, PixelOf(visual, row[3 * x], row[3 * x + 1], row[3 * x + 2]));
  }
  GC gc = XCreateGC(display, pixmap, 0, nullptr);
  XPutImage(display, pixmap, gc, image, 0, 0, 0, 0, picture.width(), picture.height());
  XFreeGC(display, gc);
  XDestroyImage(image);
  return pixmap;
}

void RememberColor(Display* display, Window root, TColor color) {
  unsigned long value = static_cast<unsigned long>(color) & 0xFFFFFF;
  XChangeProperty(display, root, XInternAtom(display, kColorProperty, False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&value), 1);
}

class TX11RootWindow : public IWallpaperBackend {
 public:
  // The pixels are read from the file, so rewriting it in place is enough.
  bool NeedsFreshFileName() const override { return false; }

  void SetMonitors(const TMonitorLayout& layout) override { layout_ = layout; }
  void Record(const std::string& path) override { path_ = path; }

  void Apply() override {
    QImage picture(QString::fromStdString(path_));
    if (picture.isNull()) throw TError("Cannot read the wallpaper file \"" + path_ + "\"");
    picture = picture.convertToFormat(QImage::Format_RGB888);
    // A connection of our own: closing it in RetainPermanent mode keeps the pixmap alive
    // for the server's life, and only the pixmap was made on it.
    TDisplayPtr display = OpenRootDisplay();
    const int screen = DefaultScreen(display.get());
    const Window root = RootWindow(display.get(), screen);
    CheckTrueColor(display.get(), screen);
    // The root window spans every monitor: the file is the primary's canvas, the others
    // show their own backgrounds rather than a tiled copy of it.
    if (layout_.Monitors.size() > 1)
      picture = ComposeSpanned(picture, layout_,
                               QSize(DisplayWidth(display.get(), screen), DisplayHeight(display.get(), screen)));
    XGrabServer(display.get());
    FreePreviousPixmap(display.get(), root);
    const Pixmap pixmap = PixmapOfImage(display.get(), screen, picture);
    XSetWindowBackgroundPixmap(display.get(), root, pixmap);
    XClearWindow(display.get(), root);
    Publish(display.get(), root, pixmap);
    if (color_) RememberColor(display.get(), root, *color_);
    XUngrabServer(display.get());
    XSetCloseDownMode(display.get(), RetainPermanent);
    XSync(display.get(), False);
  }

  std::optional<TColor> GetColor() override {
    TDisplayPtr display = OpenRootDisplay();
    const Atom property = XInternAtom(display.get(), kColorProperty, True);
    if (property == None) return std::nullopt;
    const auto value = ReadCardinal(display.get(), DefaultRootWindow(display.get()), property, XA_CARDINAL);
    if (!value) return std::nullopt;
    return static_cast<TColor>(*value & 0xFFFFFF);
  }

  // The picture is already filled with the colour where it shows. Painting the root
  // window with it now would wipe the wallpaper on screen before the new one exists, and
  // leave it wiped when the install then fails: the colour goes with the new pixmap.
  void SetColor(TColor color) override { color_ = color; }

 private:
  std::string path_;
  std::optional<TColor> color_;
  TMonitorLayout layout_;
};

}  // namespace

std::unique_ptr<IWallpaperBackend> MakeX11RootWindow() { return std::make_unique<TX11RootWindow>(); }

}  // namespace zorvel
