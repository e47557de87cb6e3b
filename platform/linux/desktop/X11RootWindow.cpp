#include "platform/linux/desktop/X11RootWindow.h"

// Qt first: Xlib's macros (None, Bool, Status) would break Qt's headers.
#include <QImage>
#include <QString>
// clang-format off
#include "platform/linux/desktop/X11Display.h"
#include "platform/linux/desktop/X11PixmapUpload.h"
#include <X11/Xatom.h>
// clang-format on

#include <optional>
#include <utility>

#include "base/Error.h"

namespace zorvel {

namespace {

// The colour is ours to remember: the X server keeps a window's background pixel but
// offers no request to read it back.
constexpr const char* kColorProperty = "_ZORVEL_DESKTOP_COLOR";

TDisplayPtr OpenRootDisplay() { return OpenDisplay("Cannot open the X11 display to set the wallpaper"); }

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

Pixmap PixmapOfPixels(Display* display, int screen, const TPixelRows& pixels, bool mayShareMemory) {
  const Pixmap pixmap =
      XCreatePixmap(display, RootWindow(display, screen), pixels.Width, pixels.Height, DefaultDepth(display, screen));
  try {
    UploadPixels(display, screen, pixmap, pixels, mayShareMemory);
  } catch (...) {
    XFreePixmap(display, pixmap);
    throw;
  }
  return pixmap;
}

void RememberColor(Display* display, Window root, TColor color) {
  unsigned long value = static_cast<unsigned long>(color) & 0xFFFFFF;
  XChangeProperty(display, root, XInternAtom(display, kColorProperty, False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&value), 1);
}

class TX11RootWindow : public IWallpaperBackend {
 public:
  explicit TX11RootWindow(bool mayShareMemory) : mayShareMemory_(mayShareMemory) {}

  // The pixels are read from the file, so rewriting it in place is enough.
  bool NeedsFreshFileName() const override { return false; }

  void SetMonitors(const TMonitorLayout& layout) override { layout_ = layout; }
  void Record(const std::string& path) override { path_ = path; }

  void Apply() override {
    QImage picture(QString::fromStdString(path_));
    if (picture.isNull()) throw TError("Cannot read the wallpaper file \"" + path_ + "\"");
    picture = picture.convertToFormat(QImage::Format_RGB888);
    Show(Prepare(TPixelRows{picture.constBits(), picture.width(), picture.height(),
                            static_cast<int>(picture.bytesPerLine()), false}));
  }

  // The install's canvas is the file's picture: no need to read and decode it again.
  void ApplyPixels(const TRaster& canvas) override {
    std::optional<TPrepared> prepared = std::exchange(prepared_, std::nullopt);
    Show(prepared && prepared->Bits == canvas.Bits ? std::move(*prepared) : Prepare(RowsOf(canvas)));
  }

  bool PreparePixels(const TRaster& canvas) override {
    prepared_.reset();
    prepared_ = Prepare(RowsOf(canvas));
    return true;
  }

  // Closing its connection unretained, the server frees the pixmap.
  void DiscardPrepared() override { prepared_.reset(); }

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
  // A new pixmap holding the pixels, not yet shown, on a connection of our own: closing
  // it in RetainPermanent mode keeps the pixmap alive for the server's life, and only the
  // pixmap is made on it.
  struct TPrepared {
    TDisplayPtr Display;
    Pixmap Pixels;
    const uint8_t* Bits;  // whose pixels they are
  };

  static TPixelRows RowsOf(const TRaster& canvas) {
    return TPixelRows{canvas.Bits, canvas.Width, canvas.Height, canvas.Stride, true};
  }

  TPrepared Prepare(const TPixelRows& pixels) {
    TDisplayPtr display = OpenRootDisplay();
    const int screen = DefaultScreen(display.get());
    CheckTrueColor(display.get(), screen);
    // The root window spans every monitor: the file is the primary's canvas, the others
    // show their own backgrounds rather than a tiled copy of it.
    QImage spanned;
    TPixelRows shown = pixels;
    if (layout_.Monitors.size() > 1) {
      const QImage primary(pixels.Bits, pixels.Width, pixels.Height, pixels.Stride,
                           pixels.BlueFirst ? QImage::Format_BGR888 : QImage::Format_RGB888);
      spanned = ComposeSpanned(primary, layout_,
                               QSize(DisplayWidth(display.get(), screen), DisplayHeight(display.get(), screen)));
      shown = TPixelRows{spanned.constBits(), spanned.width(), spanned.height(),
                         static_cast<int>(spanned.bytesPerLine()), false};
    }
    const Pixmap pixmap = PixmapOfPixels(display.get(), screen, shown, mayShareMemory_);
    return TPrepared{std::move(display), pixmap, pixels.Bits};
  }

  // Other clients see the old pixmap go and the new one come in one step.
  void Show(TPrepared prepared) {
    Display* display = prepared.Display.get();
    const Window root = RootWindow(display, DefaultScreen(display));
    XGrabServer(display);
    FreePreviousPixmap(display, root);
    XSetWindowBackgroundPixmap(display, root, prepared.Pixels);
    XClearWindow(display, root);
    Publish(display, root, prepared.Pixels);
    if (color_) RememberColor(display, root, *color_);
    XUngrabServer(display);
    XSetCloseDownMode(display, RetainPermanent);
    XSync(display, False);
    ThrowIfConnectionLost(display);
  }

  bool mayShareMemory_;
  std::string path_;
  std::optional<TColor> color_;
  TMonitorLayout layout_;
  std::optional<TPrepared> prepared_;
};

}  // namespace

std::unique_ptr<IWallpaperBackend> MakeX11RootWindow(bool mayShareMemory) {
  return std::make_unique<TX11RootWindow>(mayShareMemory);
}

}  // namespace zorvel
