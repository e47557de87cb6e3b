#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/win32/Win32PreviewRendering.h"
#include "platform/win32/picture/Win32PictureLoader.h"
#include "platform/win32/system/Win32Strings.h"
#include "platform/win32/view/Win32MainWindow.h"
#include "platform/win32/view/Win32PreviewWindow.h"
#include "tests/FixturePath.h"
#include "tests/ui/FakeFormServices.h"
#include "ui/PreviewPlace.h"

namespace zorvel {
namespace {

struct TNoFetcher : ICalendarFetcher {
  TFetchResult Fetch(const TFetchRequest&) override {
    ADD_FAILURE() << "the preview fetched";
    return {};
  }
};

// A picture whose drawing waits until the test lets it go: a render that takes as long as
// the test likes. It lets itself go after a while, so a window that waits for it fails the
// test instead of hanging it.
class THeldPicture : public IPicture {
 public:
  std::atomic<bool> Drawing = false, Drawn = false;
  int Width() const override { return 64; }
  int Height() const override { return 48; }
  void Draw(IBitmapDevice&, const TRect&) override {
    Drawing = true;
    std::unique_lock<std::mutex> lock(mutex_);
    released_.wait_for(lock, std::chrono::seconds(20), [this] { return free_; });
    Drawn = true;
  }
  void Release() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      free_ = true;
    }
    released_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  bool free_ = false;
};

void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// Runs the message loop until `done` holds, for a generous while at most.
bool PumpUntil(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < end) {
    Pump();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

SIZE ClientSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

// The client area as the window paints it, read back from a bitmap of our own.
class TPainted {
 public:
  explicit TPainted(HWND window) : size_(ClientSize(window)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size_.cx;
    info.bmiHeader.biHeight = -size_.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc_), PRF_CLIENT);
    GdiFlush();
  }
  ~TPainted() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  TPainted(const TPainted&) = delete;
  TPainted& operator=(const TPainted&) = delete;

  TColor At(int x, int y) const {
    const uint32_t pixel = bits_[static_cast<size_t>(y) * size_.cx + x];
    return RGBColor((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
  }
  SIZE Size() const { return size_; }

 private:
  SIZE size_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  uint32_t* bits_ = nullptr;
};

TColor WindowColour() {
  const COLORREF c = GetSysColor(COLOR_WINDOW);
  return RGBColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

struct PreviewWindowTest : testing::Test {
  PreviewWindowTest() {
    // A main window of an earlier test ended the loop it never had when it went.
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    // The main window stays hidden: tests beside this one read the screen's pixels, and
    // the preview's place leaves theirs alone.
    owner.Handle = main.Handle();
    form->FormCreate();
    window.Attach(controller);
  }
  ~PreviewWindowTest() override { main.Destroy(); }

  // The screen-sized wallpaper's place in the client area, and a point inside it near
  // its top left corner, far from the calendar at the bottom.
  TRect WallpaperPlace(const TPainted& painted) {
    return FitCentred(fixture.Desktop.ScreenSize(), {painted.Size().cx, painted.Size().cy});
  }
  TColor TopLeftOfWallpaper() {
    const TPainted painted(window.Handle());
    const TRect place = WallpaperPlace(painted);
    return painted.At(place.Left + 4, place.Top + 4);
  }
  bool Shows(TColor colour) { return TopLeftOfWallpaper() == colour; }

  TFormFixture fixture;
  TNoFetcher fetcher;
  TCalendarServices calendars{fixture.Files, fetcher, [] { return std::string("C:\\Kept"); }, {}, {}, nullptr, {}};
  Win32MainWindow main{GetModuleHandleW(nullptr)};
  TOwnerWindow owner;
  Win32PreviewWindow window{GetModuleHandleW(nullptr), owner};
  TWin32PreviewRendering rendering{calendars, [this] { window.Wake(); }};
  std::unique_ptr<TForm1> form = fixture.MakeForm();
  TPreviewController controller{*form, fixture.Desktop, rendering.Worker};
};

TEST_F(PreviewWindowTest, OpensOwnedTitledAndAboutHalfTheScreen) {
  window.Show();
  ASSERT_TRUE(IsWindowVisible(window.Handle()));
  wchar_t title[64] = {};
  GetWindowTextW(window.Handle(), title, 64);
  EXPECT_EQ(WideToUtf8(title), "Предварительный просмотр");
  EXPECT_EQ(GetWindow(window.Handle(), GW_OWNER), main.Handle());
  EXPECT_TRUE(GetWindowLongW(window.Handle(), GWL_STYLE) & WS_THICKFRAME);
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  RECT bounds{};
  GetWindowRect(window.Handle(), &bounds);
  EXPECT_EQ(bounds.right - bounds.left, (area.right - area.left) / 2);
  EXPECT_EQ(bounds.bottom - bounds.top, (area.bottom - area.top) / 2);

  // Chosen again, the open window comes forward: still the one window, not a second.
  const HWND first = window.Handle();
  window.Show();
  EXPECT_EQ(window.Handle(), first);
  EXPECT_TRUE(IsWindowVisible(first));

  // Closed and opened again, it is where the user left it (far from the screen pixels
  // other tests read).
  SendMessageW(first, WM_CLOSE, 0, 0);
  SetWindowPos(first, nullptr, 700, 500, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
  window.Show();
  GetWindowRect(first, &bounds);
  EXPECT_EQ(bounds.left, 700);
  EXPECT_EQ(bounds.top, 500);
  EXPECT_EQ(bounds.right - bounds.left, 300);
  EXPECT_EQ(bounds.bottom - bounds.top, 200);
}

// The wallpaper fills the client area's middle at the screen's proportions; the bands
// beside it are in the window colour.
TEST_F(PreviewWindowTest, ShowsTheWallpaperFittedAndFollowsAChangeOfAControl) {
  const TColor red = RGBColor(200, 16, 24), blue = RGBColor(20, 40, 210);
  form->ShapeFondImage.SetBrushColor(red);
  window.Show();
  ASSERT_TRUE(PumpUntil([&] { return Shows(red); })) << std::hex << TopLeftOfWallpaper();

  // A wide window: bands left and right of a 4:3 wallpaper.
  SetWindowPos(window.Handle(), nullptr, 0, 0, 900, 300, SWP_NOMOVE | SWP_NOZORDER);
  Pump();
  {
    const TPainted painted(window.Handle());
    const TRect place = WallpaperPlace(painted);
    ASSERT_GT(place.Left, 10);
    EXPECT_EQ(place.Bottom - place.Top, painted.Size().cy);
    EXPECT_EQ(painted.At(place.Left / 2, painted.Size().cy / 2), WindowColour());
    EXPECT_EQ(painted.At((place.Right + painted.Size().cx) / 2, 4), WindowColour());
    EXPECT_EQ(painted.At(place.Left + 4, place.Top + 4), red);
  }

  form->ShapeFondImage.SetBrushColor(blue);
  EXPECT_TRUE(PumpUntil([&] { return Shows(blue); })) << std::hex << TopLeftOfWallpaper();
}

// The system's decoder made on the window's thread draws on the worker's, as the
// picture chosen in the main window does.
TEST_F(PreviewWindowTest, DrawsAPictureDecodedOnTheWindowsThread) {
  Win32PictureLoader loader;
  form->Image1.SetPicture(loader.LoadPicture(FixturePath("opaque-6x4.png")));
  form->ShapeFondImage.SetBrushColor(RGBColor(20, 40, 210));
  window.Show();
  // Stretched, the picture's red left half covers the wallpaper's top left corner.
  EXPECT_TRUE(PumpUntil([&] { return Shows(RGBColor(255, 0, 0)); })) << std::hex << TopLeftOfWallpaper();
}

// A picture that cannot be drawn leaves no wallpaper but the reason, in the window's text
// colour on its colour.
TEST_F(PreviewWindowTest, ShowsWhyThereIsNoWallpaper) {
  auto damaged = std::make_shared<TFakePicture>(8, 6);
  damaged->FailToDraw = true;
  form->Image1.SetPicture(damaged);
  form->ShapeFondImage.SetBrushColor(RGBColor(200, 16, 24));
  window.Show();
  const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  const TColor textColour = RGBColor(GetRValue(text), GetGValue(text), GetBValue(text));
  const auto showsText = [&] {
    const TPainted painted(window.Handle());
    for (int y = 0; y < painted.Size().cy; ++y)
      for (int x = 0; x < painted.Size().cx; ++x)
        if (painted.At(x, y) == textColour) return true;
    return false;
  };
  ASSERT_TRUE(PumpUntil(showsText));
  EXPECT_EQ(TopLeftOfWallpaper(), WindowColour());
}

// Esc and the close box hide it; neither an opening nor a closing writes anything, sets
// the desktop or installs.
TEST_F(PreviewWindowTest, ClosesByEscOrTheCloseBoxAndChangesNothing) {
  const TColor desktopBefore = fixture.Desktop.Color;
  const std::function<void(HWND)> closes[] = {
      [](HWND w) { SendMessageW(w, WM_KEYDOWN, VK_ESCAPE, 1); },
      [](HWND w) { SendMessageW(w, WM_SYSCOMMAND, SC_CLOSE, 0); },
  };
  for (const auto& close : closes) {
    window.Show();
    ASSERT_TRUE(PumpUntil([&] { return Shows(form->ShapeFondImage.BrushColor()); }));
    close(window.Handle());
    Pump();
    EXPECT_FALSE(IsWindowVisible(window.Handle()));
    EXPECT_TRUE(IsWindow(window.Handle()));
  }
  EXPECT_TRUE(fixture.Files.Writes.empty());
  EXPECT_EQ(fixture.Desktop.Color, desktopBefore);
  EXPECT_TRUE(fixture.Installs.empty());
}

// A picture that takes long to draw never holds up the windows: the main window answers
// and the preview keeps what it had until the render ends.
TEST_F(PreviewWindowTest, TheWindowsAnswerWhileASlowPictureRenders) {
  auto held = std::make_shared<THeldPicture>();
  form->Image1.SetPicture(held);
  window.Show();
  ASSERT_TRUE(PumpUntil([&] { return held->Drawing.load(); }));
  for (int tick = 0; tick < 5; ++tick) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Pump();
  }
  wchar_t title[64] = {};
  EXPECT_GT(SendMessageW(main.Handle(), WM_GETTEXT, 64, reinterpret_cast<LPARAM>(title)), 0);
  // Closed and opened again while the render still runs: neither waits for it.
  SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
  window.Show();
  Pump();
  EXPECT_FALSE(held->Drawn);
  EXPECT_TRUE(IsWindowVisible(window.Handle()));
  held->Release();
  // The wallpaper then shows: the placed picture's corner is no longer the window colour.
  EXPECT_TRUE(PumpUntil([&] { return TopLeftOfWallpaper() != WindowColour(); }));
}

}  // namespace
}  // namespace zorvel
