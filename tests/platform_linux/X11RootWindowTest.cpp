#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/Error.h"
#include "desktop/BmpFile.h"
#include "platform/linux/desktop/QtDesktopServices.h"
#include "platform/linux/desktop/X11RootWindow.h"
#include "platform/linux/desktop/X11Workspaces.h"
// clang-format off
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xrandr.h>
#include "platform/linux/desktop/X11PixmapUpload.h"
#include "platform/linux/desktop/X11Connection.h"
// clang-format on

namespace zorvel {
namespace {

struct TDisplay {
  Display* X = XOpenDisplay(nullptr);
  ~TDisplay() {
    if (X) XCloseDisplay(X);
  }
};

// Left half red, right half blue, one green pixel at (10, 20).
std::vector<uint8_t> PatternBmp(int width, int height) {
  std::vector<uint8_t> bits(static_cast<size_t>(RasterStride(width)) * height);
  TRaster raster{bits.data(), width, height, RasterStride(width)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* p = raster.PixelAt(x, y);  // blue, green, red
      const bool left = x < width / 2;
      p[0] = left ? 0 : 200;
      p[1] = 0;
      p[2] = left ? 220 : 0;
    }
  uint8_t* mark = raster.PixelAt(10, 20);
  mark[0] = 0;
  mark[1] = 255;
  mark[2] = 0;
  return EncodeBmp(raster);
}

unsigned long RootPixel(Display* x, int px, int py) {
  XImage* image = XGetImage(x, DefaultRootWindow(x), px, py, 1, 1, AllPlanes, ZPixmap);
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return pixel;
}

std::optional<Pixmap> PublishedPixmap(Display* x, const char* name) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::optional<Pixmap> pixmap;
  if (XGetWindowProperty(x, DefaultRootWindow(x), XInternAtom(x, name, False), 0, 1, False, XA_PIXMAP, &type, &format,
                         &count, &after, &data) == Success &&
      count == 1)
    pixmap = *reinterpret_cast<Pixmap*>(data);
  if (data) XFree(data);
  return pixmap;
}

bool g_badDrawable = false;
int RecordError(Display*, XErrorEvent* event) {
  g_badDrawable = event->error_code == BadDrawable;
  return 0;
}

bool PixmapExists(Display* x, Pixmap pixmap) {
  g_badDrawable = false;
  auto previous = XSetErrorHandler(RecordError);
  Window root;
  int px, py;
  unsigned w, h, border, depth;
  XGetGeometry(x, pixmap, &root, &px, &py, &w, &h, &border, &depth);
  XSync(x, False);
  XSetErrorHandler(previous);
  return !g_badDrawable;
}

class X11RootWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!display_.X) GTEST_SKIP() << "no X display";
  }
  TDisplay display_;
};

TEST_F(X11RootWindowTest, PictureBecomesTheRootBackgroundAndIsPublished) {
  Display* x = display_.X;
  const int width = DisplayWidth(x, DefaultScreen(x));
  const int height = DisplayHeight(x, DefaultScreen(x));
  const Visual* visual = DefaultVisual(x, DefaultScreen(x));
  QtDesktopServices desktop(TDesktopSession{"", true, false});
  const std::string path = desktop.WallpaperPath();

  const std::string written = desktop.WriteWallpaperFile(path, PatternBmp(width, height));
  EXPECT_EQ(written, path);  // the pixels are read back, so the name may stay
  desktop.RecordWallpaper(written);
  desktop.ApplyWallpaper();

  EXPECT_EQ(RootPixel(x, 0, 0), visual->red_mask / 255 * 220);
  EXPECT_EQ(RootPixel(x, width - 1, height - 1), visual->blue_mask / 255 * 200);
  EXPECT_EQ(RootPixel(x, 10, 20), visual->green_mask);
  const auto published = PublishedPixmap(x, "_XROOTPMAP_ID");
  ASSERT_TRUE(published.has_value());
  EXPECT_EQ(PublishedPixmap(x, "ESETROOT_PMAP_ID"), published);
  EXPECT_TRUE(PixmapExists(x, *published));  // it outlives the connection that made it

  // A second install frees the first pixmap instead of leaking it in the server.
  desktop.RecordWallpaper(desktop.WriteWallpaperFile(path, PatternBmp(width, height)));
  desktop.ApplyWallpaper();
  EXPECT_NE(PublishedPixmap(x, "_XROOTPMAP_ID"), published);
  EXPECT_FALSE(PixmapExists(x, *published));
}

TEST_F(X11RootWindowTest, StalePublishedPixmapIsNoReasonToEnd) {
  Display* x = display_.X;
  const Window root = DefaultRootWindow(x);
  // Another program published a pixmap and freed it since.
  TDisplay other;
  ASSERT_NE(other.X, nullptr);
  Pixmap gone = XCreatePixmap(other.X, root, 1, 1, DefaultDepth(x, DefaultScreen(x)));
  for (const char* name : {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"})
    XChangeProperty(other.X, root, XInternAtom(other.X, name, False), XA_PIXMAP, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&gone), 1);
  XFreePixmap(other.X, gone);
  XSync(other.X, False);
  // Killing the client of a pixmap that no longer exists fails; the install must not.
  QtDesktopServices desktop(TDesktopSession{"", true, false});
  const int width = DisplayWidth(x, DefaultScreen(x));
  const int height = DisplayHeight(x, DefaultScreen(x));
  desktop.RecordWallpaper(desktop.WriteWallpaperFile(desktop.WallpaperPath(), PatternBmp(width, height)));
  desktop.ApplyWallpaper();
  EXPECT_EQ(RootPixel(x, 10, 20), DefaultVisual(x, DefaultScreen(x))->green_mask);
}

// Every pixel of the root window as the screen shows it.
std::vector<char> RootPixels(Display* x) {
  const int width = DisplayWidth(x, DefaultScreen(x));
  const int height = DisplayHeight(x, DefaultScreen(x));
  XImage* image = XGetImage(x, DefaultRootWindow(x), 0, 0, width, height, AllPlanes, ZPixmap);
  std::vector<char> pixels(image->data, image->data + static_cast<size_t>(image->bytes_per_line) * height);
  XDestroyImage(image);
  return pixels;
}

TEST_F(X11RootWindowTest, DesktopColourGoesWithTheNewPixmapAndIsKeptForTheNextStart) {
  Display* x = display_.X;
  const int width = DisplayWidth(x, DefaultScreen(x));
  const int height = DisplayHeight(x, DefaultScreen(x));
  QtDesktopServices desktop(TDesktopSession{"", true, false});
  desktop.RecordWallpaper(desktop.WriteWallpaperFile(desktop.WallpaperPath(), PatternBmp(width, height)));
  desktop.ApplyWallpaper();
  const TColor before = QtDesktopServices(TDesktopSession{"", true, false}).GetDesktopColor();

  desktop.SetDesktopColor(RGBColor(1, 2, 3));
  EXPECT_EQ(QtDesktopServices(TDesktopSession{"", true, false}).GetDesktopColor(), before);
  desktop.RecordWallpaper(desktop.WriteWallpaperFile(desktop.WallpaperPath(), PatternBmp(width, height)));
  desktop.ApplyWallpaper();
  EXPECT_EQ(QtDesktopServices(TDesktopSession{"", true, false}).GetDesktopColor(), RGBColor(1, 2, 3));
}

// The colour step comes first; an install whose file then cannot be written must leave
// the wallpaper on screen as it was, and the published pixmap with it.
TEST_F(X11RootWindowTest, AFailedInstallLeavesTheScreenAsItWas) {
  Display* x = display_.X;
  const int width = DisplayWidth(x, DefaultScreen(x));
  const int height = DisplayHeight(x, DefaultScreen(x));
  QtDesktopServices desktop(TDesktopSession{"", true, false});
  desktop.SetDesktopColor(RGBColor(10, 20, 30));
  desktop.RecordWallpaper(desktop.WriteWallpaperFile(desktop.WallpaperPath(), PatternBmp(width, height)));
  desktop.ApplyWallpaper();
  const std::vector<char> shown = RootPixels(x);
  const auto published = PublishedPixmap(x, "_XROOTPMAP_ID");

  desktop.SetDesktopColor(RGBColor(250, 250, 250));
  EXPECT_THROW(desktop.WriteWallpaperFile("/nonexistent/folder/MonPapierPeint.bmp", PatternBmp(width, height)), TError);
  EXPECT_TRUE(RootPixels(x) == shown);
  EXPECT_EQ(PublishedPixmap(x, "_XROOTPMAP_ID"), published);
}

// A canvas whose three channels all differ and change from pixel to pixel, so a
// swapped channel, a shifted row or a strip written twice shows. Each row ends in junk
// beyond its pixels that must not show either.
struct TCanvas {
  TCanvas(int width, int height, int shift = 0)
      : Stride(RasterStride(width) + 8), Bits(static_cast<size_t>(Stride) * height, 0xEE) {
    Raster = TRaster{Bits.data(), width, height, Stride};
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        uint8_t* p = Raster.PixelAt(x, y);  // blue, green, red
        p[0] = static_cast<uint8_t>(x * 7 + y + shift);
        p[1] = static_cast<uint8_t>(x + y * 3);
        p[2] = static_cast<uint8_t>((x ^ y) + 50);
      }
  }
  int Stride;
  std::vector<uint8_t> Bits;
  TRaster Raster;
};

unsigned long PixelValue(const Visual* visual, const uint8_t* bgr) {
  // The test display's visual has 8-bit masks: mask / 255 is the channel's unit.
  return visual->red_mask / 255 * bgr[2] | visual->green_mask / 255 * bgr[1] | visual->blue_mask / 255 * bgr[0];
}

// The pixels of `drawable` from (x, y) that differ from the canvas, as "(x,y)" texts (a
// few at most: one wrong strip would make thousands).
std::vector<std::string> Mismatches(Display* x, Drawable drawable, int left, const TRaster& canvas) {
  XImage* image = XGetImage(x, drawable, left, 0, canvas.Width, canvas.Height, AllPlanes, ZPixmap);
  const Visual* visual = DefaultVisual(x, DefaultScreen(x));
  std::vector<std::string> wrong;
  for (int py = 0; py < canvas.Height && wrong.size() < 5; ++py)
    for (int px = 0; px < canvas.Width && wrong.size() < 5; ++px)
      if (XGetPixel(image, px, py) != PixelValue(visual, canvas.PixelAt(px, py)))
        wrong.push_back("(" + std::to_string(px) + "," + std::to_string(py) + ")");
  XDestroyImage(image);
  return wrong;
}

// Shared memory where the server offers it, as Xvfb does; ordinary requests otherwise
// or when asked. Either way the pixmap holds the canvas exactly, across every strip.
TEST_F(X11RootWindowTest, PixelsReachThePixmapExactlyEitherWay) {
  Display* x = display_.X;
  const int screen = DefaultScreen(x);
  const TCanvas canvas(DisplayWidth(x, screen) - 3, DisplayHeight(x, screen));
  const TPixelRows rows{canvas.Raster.Bits, canvas.Raster.Width, canvas.Raster.Height, canvas.Stride, true};
  struct TCase {
    bool MayShare;
    TUploadWay Expected;
  };
  const TCase cases[] = {{true, XShmQueryExtension(x) ? TUploadWay::SharedMemory : TUploadWay::Requests},
                         {false, TUploadWay::Requests}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.MayShare ? "shared memory allowed" : "requests only");
    const Pixmap pixmap = XCreatePixmap(x, DefaultRootWindow(x), rows.Width, rows.Height, DefaultDepth(x, screen));
    EXPECT_EQ(UploadPixels(x, screen, pixmap, rows, c.MayShare), c.Expected);
    EXPECT_THAT(Mismatches(x, pixmap, 0, canvas.Raster), testing::IsEmpty());
    XFreePixmap(x, pixmap);
  }
}

// The install hands over the canvas it painted: the screen shows it pixel for pixel, and
// the file is not read back (here it does not even exist).
TEST_F(X11RootWindowTest, RootShowsTheCanvasItselfEitherWay) {
  Display* x = display_.X;
  const TCanvas canvas(DisplayWidth(x, DefaultScreen(x)), DisplayHeight(x, DefaultScreen(x)));
  for (const bool mayShare : {true, false}) {
    SCOPED_TRACE(mayShare ? "shared memory allowed" : "requests only");
    std::unique_ptr<IWallpaperBackend> root = MakeX11RootWindow(mayShare);
    root->Record("/nonexistent/MonPapierPeint.bmp");
    root->ApplyPixels(canvas.Raster);
    EXPECT_THAT(Mismatches(x, DefaultRootWindow(x), 0, canvas.Raster), testing::IsEmpty());
  }
  // The same through the desktop services, as the install command calls them.
  QtDesktopServices desktop(TDesktopSession{"", true, false});
  desktop.RecordWallpaper(desktop.WriteWallpaperBmp(desktop.WallpaperPath(), canvas.Raster));
  desktop.ApplyWallpaperOf(canvas.Raster);
  EXPECT_THAT(Mismatches(x, DefaultRootWindow(x), 0, canvas.Raster), testing::IsEmpty());
}

// The root's copy of the canvas is made while the file is written: when the file
// fails, the screen and the published pixmap stay as they were, and the next install
// that succeeds shows its own canvas.
TEST_F(X11RootWindowTest, ACanvasWhoseFileFailsIsNeverShown) {
  Display* x = display_.X;
  const int width = DisplayWidth(x, DefaultScreen(x));
  const int height = DisplayHeight(x, DefaultScreen(x));
  const TCanvas before(width, height);
  const TCanvas failed(width, height, 101);
  const TCanvas after(width, height, 57);
  QtDesktopServices desktop(TDesktopSession{"", true, false});
  desktop.RecordWallpaper(desktop.WriteWallpaperBmp(desktop.WallpaperPath(), before.Raster));
  desktop.ApplyWallpaperOf(before.Raster);
  const auto published = PublishedPixmap(x, "_XROOTPMAP_ID");

  EXPECT_THROW(desktop.WriteWallpaperBmp("/nonexistent/folder/MonPapierPeint.bmp", failed.Raster), TError);
  EXPECT_THAT(Mismatches(x, DefaultRootWindow(x), 0, before.Raster), testing::IsEmpty());
  EXPECT_EQ(PublishedPixmap(x, "_XROOTPMAP_ID"), published);

  desktop.RecordWallpaper(desktop.WriteWallpaperBmp(desktop.WallpaperPath(), after.Raster));
  desktop.ApplyWallpaperOf(after.Raster);
  EXPECT_THAT(Mismatches(x, DefaultRootWindow(x), 0, after.Raster), testing::IsEmpty());
}

// Two monitors side by side: the canvas on the primary, the other's own background on
// it, the desktop colour where no monitor reaches.
TEST_F(X11RootWindowTest, TwoMonitorsAreComposedOnTheRootEitherWay) {
  Display* x = display_.X;
  const int width = DisplayWidth(x, DefaultScreen(x)), height = DisplayHeight(x, DefaultScreen(x));
  const int leftWidth = width * 5 / 8;
  const TCanvas canvas(leftWidth, height);
  QImage other(width - leftWidth, height - 40, QImage::Format_RGB888);
  other.fill(QColor(10, 200, 30));
  TMonitorLayout layout;
  layout.Monitors = {{"A", 0, 0, leftWidth, height, true}, {"B", leftWidth, 0, width - leftWidth, height - 40, false}};
  layout.Backgrounds = {other};
  layout.Fill = QColor(1, 2, 3);
  const Visual* visual = DefaultVisual(x, DefaultScreen(x));
  const uint8_t green[] = {30, 200, 10}, fill[] = {3, 2, 1};  // blue, green, red
  for (const bool mayShare : {true, false}) {
    SCOPED_TRACE(mayShare ? "shared memory allowed" : "requests only");
    std::unique_ptr<IWallpaperBackend> root = MakeX11RootWindow(mayShare);
    root->SetMonitors(layout);
    root->Record("/nonexistent/MonPapierPeint.bmp");
    root->ApplyPixels(canvas.Raster);
    EXPECT_THAT(Mismatches(x, DefaultRootWindow(x), 0, canvas.Raster), testing::IsEmpty());
    EXPECT_EQ(RootPixel(x, leftWidth, 0), PixelValue(visual, green));
    EXPECT_EQ(RootPixel(x, width - 1, height - 41), PixelValue(visual, green));
    EXPECT_EQ(RootPixel(x, width - 1, height - 40), PixelValue(visual, fill));
  }
}

// A desktop program's own window over the root window, as the test makes it.
class TDesktopTypeWindow {
 public:
  TDesktopTypeWindow(int width, int height, const char* instance, const char* className, const char* title) {
    Display* x = display_.X;
    window_ = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, width, height, 0, 0, 0x336699);
    Atom type = XInternAtom(x, "_NET_WM_WINDOW_TYPE_DESKTOP", False);
    XChangeProperty(x, window_, XInternAtom(x, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&type), 1);
    XClassHint hint{const_cast<char*>(instance), const_cast<char*>(className)};
    XSetClassHint(x, window_, &hint);
    XChangeProperty(x, window_, XInternAtom(x, "_NET_WM_NAME", False), XInternAtom(x, "UTF8_STRING", False), 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(title), static_cast<int>(strlen(title)));
    XMapWindow(x, window_);
    XSync(x, False);
  }
  ~TDesktopTypeWindow() {
    XDestroyWindow(display_.X, window_);
    XSync(display_.X, False);
  }

 private:
  TDisplay display_;
  Window window_;
};

TEST_F(X11RootWindowTest, ADesktopOfItsOwnThatWeDoNotKnowIsAClearError) {
  Display* x = display_.X;
  const int width = DisplayWidth(x, DefaultScreen(x));
  const int height = DisplayHeight(x, DefaultScreen(x));
  // Started before the desktop: the install looks again.
  QtDesktopServices desktop(TDesktopSession{"", true, false});
  const auto published = PublishedPixmap(x, "_XROOTPMAP_ID");
  TDesktopTypeWindow window(width, height, "enlightenment", "Enlightenment", "Рабочий стол");
  desktop.SetDesktopColor(RGBColor(1, 2, 3));
  const std::string written = desktop.WriteWallpaperFile(desktop.WallpaperPath(), PatternBmp(width, height));
  try {
    desktop.RecordWallpaper(written);
    FAIL() << "no error";
  } catch (const TError& error) {
    EXPECT_STREQ(error.what(),
                 "The desktop draws its own background over the root window (WM_CLASS \"enlightenment\", "
                 "\"Enlightenment\", title \"Рабочий стол\") and no way is known to give it the wallpaper");
  }
  EXPECT_EQ(PublishedPixmap(x, "_XROOTPMAP_ID"), published);
}

// A desktop gadget (a clock, a system monitor) has that type too, but hides nothing.
TEST_F(X11RootWindowTest, ASmallDesktopTypeWindowHidesNothing) {
  Display* x = display_.X;
  const int width = DisplayWidth(x, DefaultScreen(x));
  const int height = DisplayHeight(x, DefaultScreen(x));
  TDesktopTypeWindow gadget(200, 100, "conky", "Conky", "conky");
  QtDesktopServices desktop(TDesktopSession{"", true, false});
  desktop.RecordWallpaper(desktop.WriteWallpaperFile(desktop.WallpaperPath(), PatternBmp(width, height)));
  EXPECT_NO_THROW(desktop.ApplyWallpaper());
  EXPECT_EQ(RootPixel(x, width - 1, height - 1), DefaultVisual(x, DefaultScreen(x))->blue_mask / 255 * 200);
}

// Xfce shows a backdrop on each monitor RandR lists, on each workspace.
TEST_F(X11RootWindowTest, WorkspaceLayoutNamesEachMonitorAndCountsWorkspaces) {
  Display* x = display_.X;
  const Window root = DefaultRootWindow(x);
  const Atom names[] = {XInternAtom(x, "LEFT-1", False), XInternAtom(x, "RIGHT-2", False)};
  for (int i = 0; i < 2; ++i) {
    XRRMonitorInfo monitor{};
    monitor.name = names[i];
    monitor.x = i * 512;
    monitor.width = 512;
    monitor.height = 384;
    monitor.mwidth = 135;
    monitor.mheight = 101;
    monitor.noutput = 0;
    XRRSetMonitor(x, root, &monitor);
  }
  unsigned long workspaces = 3;
  const Atom count = XInternAtom(x, "_NET_NUMBER_OF_DESKTOPS", False);
  XChangeProperty(x, root, count, XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&workspaces), 1);
  XSync(x, False);
  const TWorkspaceLayout layout = ReadWorkspaceLayout();
  for (Atom name : names) XRRDeleteMonitor(x, root, name);
  XDeleteProperty(x, root, count);
  XSync(x, False);
  EXPECT_EQ(layout.Workspaces, 3);
  EXPECT_THAT(layout.MonitorNames, testing::IsSupersetOf({"LEFT-1", "RIGHT-2"}));
  EXPECT_EQ(ReadWorkspaceLayout().Workspaces, 1);  // no window manager counts them
}

// An X server of the test's own, that the test can end.
class TOwnXServer {
 public:
  TOwnXServer() {
    for (int n = 150; n < 200 && display_.empty(); ++n) {
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n), lock = "/tmp/.X" + std::to_string(n) + "-lock";
      if (access(socket.c_str(), F_OK) == 0 || access(lock.c_str(), F_OK) == 0) continue;
      display_ = ":" + std::to_string(n);
    }
    if (display_.empty()) return;
    pid_ = fork();
    if (pid_ == 0) {
      execlp("Xvfb", "Xvfb", display_.c_str(), "-screen", "0", "640x480x24", "-noreset", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int i = 0; i < 100; ++i) {
      if (Display* x = XOpenDisplay(display_.c_str())) {
        XCloseDisplay(x);
        return;
      }
      usleep(50'000);
    }
    display_.clear();
  }
  ~TOwnXServer() { End(); }
  const std::string& Name() const { return display_; }
  void End() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
  std::string display_;
};

// The server goes away during an upload (the session ends at log-off): Xlib's own
// handler would end the whole program with exit(1), the install's threads running.
TEST(X11ConnectionTest, AServerGoneMidUploadFailsTheUploadAndNotTheProgram) {
  const char* shown = std::getenv("DISPLAY");
  const std::string previous = shown ? shown : "";
  for (const bool mayShare : {true, false}) {
    SCOPED_TRACE(mayShare ? "shared memory" : "requests");
    TOwnXServer server;
    ASSERT_FALSE(server.Name().empty()) << "Xvfb did not start";
    setenv("DISPLAY", server.Name().c_str(), 1);
    TDisplayPtr display = OpenDisplay("no display");
    Display* x = display.get();
    const int screen = DefaultScreen(x);
    const Pixmap pixmap = XCreatePixmap(x, RootWindow(x, screen), 640, 480, DefaultDepth(x, screen));
    XSync(x, False);
    server.End();
    std::vector<uint8_t> bits(static_cast<size_t>(RasterStride(640)) * 480, 0x5a);
    const TPixelRows rows{bits.data(), 640, 480, RasterStride(640), true};
    EXPECT_THAT([&] { UploadPixels(x, screen, pixmap, rows, mayShare); },
                testing::ThrowsMessage<TError>("The connection to the X11 display was lost"));
  }
  if (shown)
    setenv("DISPLAY", previous.c_str(), 1);
  else
    unsetenv("DISPLAY");
}

}  // namespace
}  // namespace zorvel
