/*
 * Installs a wallpaper through QtDesktopServices on a running X server and checks the result over
 * a separate Xlib connection, as another program would see it. Each install goes in the order
 * WriteWallpaperFile, RecordWallpaper with the name that returned, then ApplyWallpaper. The checks
 * read root window pixels, the two published pixmap properties and whether a pixmap id still lives
 * in the server. Without a display the tests are skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "desktop/BmpFile.h"
#include "platform/qt/desktop/QtDesktopServices.h"
// clang-format off
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
// clang-format on

namespace zorvel {
namespace {

// Owns one connection to the server; X is null when none could be opened, so callers test it
// before use.
struct TDisplay {
  Display* X = XOpenDisplay(nullptr);
  ~TDisplay() {
    if (X) XCloseDisplay(X);
  }
};

// Left half red, right half blue, one green pixel at (10, 20).
std::vector<uint8_t> PatternBmp(int width, int height) {
  // Rows are RasterStride bytes apart, padding included, so the buffer is sized by stride and not
  // by width * 3.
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
  // The mark needs a picture of at least 11 by 21 pixels; it is written last, over the red half.
  uint8_t* mark = raster.PixelAt(10, 20);
  mark[0] = 0;
  mark[1] = 255;
  mark[2] = 0;
  return EncodeBmp(raster);
}

// Asks the server for a 1 by 1 image. A window lying over the point would be read in place of the
// background.
unsigned long RootPixel(Display* x, int px, int py) {
  XImage* image = XGetImage(x, DefaultRootWindow(x), px, py, 1, 1, AllPlanes, ZPixmap);
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return pixel;
}

// Asks for one item of type PIXMAP. A missing property or one of another type still answers
// Success, but with a count of 0, which gives nullopt.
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
  // Xlib may hand back a buffer even when it holds no items, so it is freed whatever the count.
  if (data) XFree(data);
  return pixmap;
}

bool g_badDrawable = false;
int RecordError(Display*, XErrorEvent* event) {
  g_badDrawable = event->error_code == BadDrawable;
  return 0;
}

// Asks for the geometry of the id and watches for BadDrawable. The handler stands in for Xlib's
// default one, which would end the process.
bool PixmapExists(Display* x, Pixmap pixmap) {
  g_badDrawable = false;
  auto previous = XSetErrorHandler(RecordError);
  Window root;
  int px, py;
  unsigned w, h, border, depth;
  XGetGeometry(x, pixmap, &root, &px, &py, &w, &h, &border, &depth);
  // Errors must have arrived before the previous handler returns.
  XSync(x, False);
  XSetErrorHandler(previous);
  return !g_badDrawable;
}

class X11RootWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so the bodies use display_.X unchecked.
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

  // Scales a channel to its place in the pixel: with a red mask of 0xFF0000, 0xFF0000 / 255 * 220
  // is 0xDC0000.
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
  // The server must have handled the free before the install, which talks to it over another
  // connection.
  XSync(other.X, False);
  // Killing the client of a pixmap that no longer exists fails; the install must not.
  QtDesktopServices desktop(TDesktopSession{"", true, false});
  const int width = DisplayWidth(x, DefaultScreen(x));
  const int height = DisplayHeight(x, DefaultScreen(x));
  desktop.RecordWallpaper(desktop.WriteWallpaperFile(desktop.WallpaperPath(), PatternBmp(width, height)));
  desktop.ApplyWallpaper();
  EXPECT_EQ(RootPixel(x, 10, 20), DefaultVisual(x, DefaultScreen(x))->green_mask);
}

TEST_F(X11RootWindowTest, DesktopColourIsKeptForTheNextStart) {
  QtDesktopServices desktop(TDesktopSession{"", true, false});
  desktop.SetDesktopColor(RGBColor(1, 2, 3));
  // A second object reads the colour, so it must have been stored outside the first one.
  EXPECT_EQ(QtDesktopServices(TDesktopSession{"", true, false}).GetDesktopColor(), RGBColor(1, 2, 3));
}

}  // namespace
}  // namespace zorvel
