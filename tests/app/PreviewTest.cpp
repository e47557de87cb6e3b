/*
 * Tests the live preview from the thread that renders up to the controller that decides when to
 * ask. A request passes from TPreviewController::Tick to TPreviewWorker, which calls the compose
 * function on its own thread, and the result is fetched by polling TakeResult. TGate holds a
 * render at a known point, so the order of events does not depend on timing. The last tests call
 * TPreviewComposer directly and check what it keeps between two renders. The objects a compose
 * function uses must outlive the worker, so they are declared before it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "app/PreviewComposer.h"
#include "app/PreviewController.h"
#include "app/PreviewWorker.h"
#include "base/Error.h"
#include "calendars/KeptCopy.h"
#include "tests/ui/FakeFormServices.h"

namespace zorvel {
namespace {

// A door a render waits at until the test opens it.
class TGate {
 public:
  // The flag is set under the lock, so a waiter cannot miss the change between its check and its
  // sleep. The gate stays open afterwards: a Wait that comes later returns at once.
  void Open() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      open_ = true;
    }
    changed_.notify_all();
  }
  void Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    // The condition guards against wakes without cause and against an Open that came first.
    changed_.wait(lock, [this] { return open_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
};

// Polls as the window's timer does; generous, so a loaded machine never fails it.
TPreviewResult WaitForResult(const std::function<std::optional<TPreviewResult>()>& take) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < end) {
    // Moved out, since a result owns its canvas.
    if (std::optional<TPreviewResult> result = take()) return std::move(*result);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Does not stop the test: the caller gets a result without a canvas and must check for that
  // before using it.
  ADD_FAILURE() << "no preview came";
  return {};
}

// Requests told apart by their week start; the fake canvas is as wide as that number.
TPreviewRequest Numbered(int number) {
  TPreviewRequest request;
  request.Scene.WeekStartCode = number;
  return request;
}

// A compose function under the test's control. It notes each request's number, can be held at one
// of them, and fails on a negative number. The returned function refers to this object, which
// therefore has to live longer than the worker.
struct TRecordingCompose {
  std::mutex Mutex;
  std::vector<int> Composed;
  TGate Started, Release;
  int Blocking = 1;  // the request that waits for Release

  TPreviewCompose Compose() {
    return [this](const TPreviewRequest& request) -> std::unique_ptr<IBitmapDevice> {
      const int number = request.Scene.WeekStartCode;
      {
        // Held only for the note. Keeping the lock while waiting for Release would block Seen for
        // as long.
        std::lock_guard<std::mutex> lock(Mutex);
        Composed.push_back(number);
      }
      if (number == Blocking) {
        // Tells the test that this render is under way; from here on, new requests find the worker
        // busy.
        Started.Open();
        Release.Wait();
      }
      if (number < 0) throw TError("The picture cannot be drawn");
      return std::make_unique<fakes::FakeBitmapDevice>(number, 1);
    };
  }
  std::vector<int> Seen() {
    std::lock_guard<std::mutex> lock(Mutex);
    return Composed;
  }
};

TEST(PreviewWorker, TheNewestRequestIsRenderedAfterTheSlowOneAndOnlyItIsShown) {
  TRecordingCompose renders;
  TPreviewWorker worker(renders.Compose());
  worker.Request(Numbered(1));
  // Without this wait, request 2 or 3 could replace 1 before its render began, and the list of
  // renders would differ.
  renders.Started.Wait();
  worker.Request(Numbered(2));
  worker.Request(Numbered(3));
  // While 1 is held, 3 takes the place of 2. After the release 1 finishes but is out of date, so
  // its result is dropped and 3 is the next to be rendered.
  renders.Release.Open();

  std::vector<int> shown;
  // Collects every result that comes out, not only the last, so that an outdated one would show up
  // in the comparison below.
  WaitForResult([&]() -> std::optional<TPreviewResult> {
    std::optional<TPreviewResult> result = worker.TakeResult();
    if (!result) return std::nullopt;
    shown.push_back(result->Canvas->Raster().Width);
    return shown.back() == 3 ? std::move(result) : std::nullopt;
  });
  EXPECT_EQ(shown, std::vector<int>{3});
  EXPECT_EQ(renders.Seen(), (std::vector<int>{1, 3}));
  // A result is handed out once; taking it leaves nothing behind.
  EXPECT_FALSE(worker.TakeResult());
}

TEST(PreviewWorker, AfterCancelTheRenderInProgressNeverComesOut) {
  TRecordingCompose renders;
  TPreviewWorker worker(renders.Compose());
  worker.Request(Numbered(1));
  renders.Started.Wait();
  // The render in progress is not broken off: 1 still appears among the renders below. Only its
  // result is thrown away, and the worker goes on to accept request 2.
  worker.Cancel();
  renders.Release.Open();
  worker.Request(Numbered(2));

  const TPreviewResult result = WaitForResult([&] { return worker.TakeResult(); });
  ASSERT_TRUE(result.Canvas);
  EXPECT_EQ(result.Canvas->Raster().Width, 2);
  EXPECT_EQ(renders.Seen(), (std::vector<int>{1, 2}));
}

TEST(PreviewWorker, AFailedRenderGivesItsReasonAndNoCanvas) {
  TRecordingCompose renders;
  // No request carries 0, so no render is held.
  renders.Blocking = 0;
  TPreviewWorker worker(renders.Compose());
  // The compose function throws on the worker's thread; the error has to reach the test as text in
  // the result.
  worker.Request(Numbered(-1));
  const TPreviewResult result = WaitForResult([&] { return worker.TakeResult(); });
  EXPECT_FALSE(result.Canvas);
  EXPECT_EQ(result.Error, "The picture cannot be drawn");
}

// The desktop as the preview may see it: every call is logged.
struct TWatchedDesktop : IDesktopServices {
  std::vector<std::string> Calls;
  TSize ScreenSize() override {
    Calls.push_back("ScreenSize");
    return {320, 200};
  }
  std::optional<TRect> WorkArea() override {
    Calls.push_back("WorkArea");
    return TRect{0, 0, 320, 180};
  }
  std::vector<TSize> OtherMonitorSizes() override {
    Calls.push_back("OtherMonitorSizes");
    return {};
  }
  TColor GetDesktopColor() override {
    Calls.push_back("GetDesktopColor");
    return clBlack;
  }
  void SetDesktopColor(TColor) override { Calls.push_back("SetDesktopColor"); }
  std::string WallpaperPath() override {
    Calls.push_back("WallpaperPath");
    return "w.bmp";
  }
  std::string WriteWallpaperFile(const std::string& path, const std::vector<uint8_t>&) override {
    Calls.push_back("WriteWallpaperFile");
    return path;
  }
  void RecordWallpaper(const std::string&) override { Calls.push_back("RecordWallpaper"); }
  void ApplyWallpaper() override { Calls.push_back("ApplyWallpaper"); }
};

struct TCountingFetcher : ICalendarFetcher {
  // Atomic, because a render would count on the worker's thread while the test reads the number on
  // its own.
  std::atomic<int> Asked = 0;
  TFetchResult Fetch(const TFetchRequest&) override {
    ++Asked;
    return {};
  }
};

constexpr const char* kAddress = "https://calendars.example/holidays.ics";

// The whole chain from form to canvas, with fakes at its edges. Worker stands after everything its
// function touches, so it is built later and destroyed earlier than Composer, the calendars and
// Renders; Controller refers to the form, the desktop and the worker and comes last.
struct TPreviewFixture {
  TFormFixture Services;
  std::unique_ptr<TForm1> Form = Services.MakeForm();
  TWatchedDesktop Desktop;
  TCountingFetcher Fetcher;
  int FolderAsked = 0;
  TCalendarServices Calendars{Services.Files,
                              Fetcher,
                              [this] {
                                ++FolderAsked;
                                return std::string("C:\\Data");
                              },
                              {},
                              {},
                              nullptr,
                              {}};
  fakes::FakeGraphicsPlatform Graphics;
  fakes::FakeLocaleNames Names;
  TPreviewComposer Composer{Graphics, Names, Calendars};
  std::atomic<int> Renders = 0;
  TPreviewWorker Worker{[this](const TPreviewRequest& request) {
    ++Renders;
    return Composer.Compose(request);
  }};
  TPreviewController Controller{*Form, Desktop, Worker};

  TPreviewFixture() {
    Form->FormCreate();
    // Forgets what creating the form wrote, so later entries can only come from the preview.
    Services.Files.Writes.clear();
    Form->Calendars.Sources = {{TSourceRole::Off, kAddress}};
    // Puts the subscription's text under the name that a kept copy of this address has. The
    // calendar can then be read without the network.
    const TKeptCopyNames kept = KeptCopyNames(FetchAddress(kAddress));
    Services.Files.Files["C:\\Data\\" + kept.Text] =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20071225\r\n"
        "SUMMARY:Off\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
  }

  // For use after a change only. If Tick sees nothing new it asks for no render, and the wait runs
  // its full 30 seconds before failing.
  TPreviewResult Next() {
    Controller.Tick();
    return WaitForResult([this] { return Controller.TakeResult(); });
  }
};

TEST(PreviewController, RendersTheScreenSizedWallpaperAndWritesNothing) {
  TPreviewFixture fixture;
  const TPreviewResult result = fixture.Next();
  ASSERT_TRUE(result.Canvas) << result.Error;
  EXPECT_EQ(result.Canvas->Raster().Width, 320);
  EXPECT_EQ(result.Canvas->Raster().Height, 200);

  // Measuring the screen is all the preview may do to the desktop. Setting the colour or asking
  // for the wallpaper path, as an install does, would fail here.
  for (const std::string& call : fixture.Desktop.Calls) EXPECT_TRUE(call == "ScreenSize" || call == "WorkArea") << call;
  EXPECT_TRUE(fixture.Services.Files.Writes.empty());
  // The subscription is read from its kept copy alone; a preview must not wait for a server.
  EXPECT_EQ(fixture.Fetcher.Asked, 0);
  EXPECT_EQ(fixture.FolderAsked, 1);  // the kept copy was looked for
  EXPECT_TRUE(fixture.Services.Installs.empty());
}

TEST(PreviewController, AsksForARenderOnlyWhenWhatTheInstallReadsChanged) {
  TPreviewFixture fixture;
  fixture.Next();
  // Nothing has changed since the first render, so these ticks must leave the count at 1.
  fixture.Controller.Tick();
  fixture.Controller.Tick();
  EXPECT_EQ(fixture.Renders, 1);

  fixture.Form->ShapeFondImage.SetBrushColor(RGBColor(1, 2, 3));
  ASSERT_TRUE(fixture.Next().Canvas);
  EXPECT_EQ(fixture.Renders, 2);
  fixture.Form->Calendars.Sources.clear();
  ASSERT_TRUE(fixture.Next().Canvas);
  EXPECT_EQ(fixture.Renders, 3);
}

TEST(PreviewController, ARenderKeepsItsPictureWhenTheUserChoosesAnother) {
  TPreviewFixture fixture;
  auto picture = std::make_shared<TFakePicture>(40, 30);
  std::weak_ptr<IPicture> first = picture;
  // The test gives its own share away and keeps a weak pointer, so whether the picture lives
  // depends on the form and the preview alone.
  fixture.Form->Image1.SetPicture(std::move(picture));
  TGate release;
  // A separate worker whose render waits at the gate, so the picture is replaced at a moment when
  // the request is certainly unfinished.
  TPreviewWorker worker([&](const TPreviewRequest&) {
    release.Wait();
    return std::unique_ptr<IBitmapDevice>(std::make_unique<fakes::FakeBitmapDevice>(1, 1));
  });
  TPreviewController controller(*fixture.Form, fixture.Desktop, worker);
  controller.Tick();
  fixture.Form->Image1.SetPicture(std::make_shared<TFakePicture>(8, 8));
  // The form has let go of the first picture by now, so the preview's side must be holding it. A
  // check that left the test here would leave the gate closed while the worker is being destroyed.
  EXPECT_FALSE(first.expired());
  release.Open();
  WaitForResult([&] { return controller.TakeResult(); });
}

// Draws slowly and notes how many draws run at once.
class TSlowPicture : public IPicture {
 public:
  std::atomic<int> Inside = 0, MostInside = 0;
  int Width() const override { return 16; }
  int Height() const override { return 16; }
  void Draw(IBitmapDevice&, const TRect&) override {
    // Two draws that overlap make Inside reach 2. The pause gives them ample time to meet, and
    // nothing in this class keeps them apart.
    const int now = ++Inside;
    if (now > MostInside) MostInside = now;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    --Inside;
  }
};

TEST(PreviewController, TheWindowNeverDrawsThePictureWhileARenderDrawsIt) {
  TPreviewFixture fixture;
  auto picture = std::make_shared<TSlowPicture>();
  fixture.Form->Image1.SetPicture(picture);
  fixture.Controller.Tick();
  fakes::FakeBitmapDevice small(16, 16);
  // Draws through what Image1 hands out, as the window would, while the render may be drawing too.
  // Six draws of 50 ms each keep this side busy for at least 300 ms.
  for (int i = 0; i < 6; ++i) fixture.Form->Image1.Picture()->Draw(small, {0, 0, 16, 16});
  WaitForResult([&] { return fixture.Controller.TakeResult(); });
  EXPECT_EQ(picture->MostInside, 1);
}

std::vector<uint8_t> Pixels(IBitmapDevice& bitmap) {
  const TRaster raster = bitmap.Raster();
  // The product is taken in size_t to keep a large bitmap from overflowing int. Rows stay in
  // memory order, which is enough for comparing canvases of the same kind.
  return {raster.Bits, raster.Bits + static_cast<size_t>(raster.Stride) * raster.Height};
}

// A centred picture smaller than the screen, so that its place and the desktop colour
// around it both show, under a calendar whose backgrounds are painted.
struct TComposerFixture {
  // Composes on the calling thread, without a worker, so the number of draws can be read straight
  // after the call.
  TFakeFiles Files;
  TCountingFetcher Fetcher;
  TCalendarServices Calendars{Files, Fetcher, [] { return std::string("C:\\Data"); }, {}, {}, nullptr, {}};
  fakes::FakeGraphicsPlatform Graphics;
  fakes::FakeLocaleNames Names;
  TPreviewComposer Composer{Graphics, Names, Calendars};
  std::shared_ptr<TFakePicture> Picture = std::make_shared<TFakePicture>(64, 48);
  TPreviewRequest Request;

  TComposerFixture() {
    Request.Style = DefaultCalendarStyle();
    Request.Style.DesktopColor = RGBColor(10, 20, 30);
    Request.Style.PictureArrangement = paCentre;
    Request.Style.CalendarPosition = pcTopLeft;
    // Opaque backgrounds make a leftover calendar visible if it stays under a later one.
    for (TElementStyle& element : Request.Style.Elements) element.Transparency = 0;
    Use(Picture);
    Request.Scene = {{320, 200}, TRect{0, 0, 320, 180}, {2024, 3, 14}, 1};
  }
  // The style's bare pointer and the request's shared one must name the same picture, so they are
  // changed together.
  void Use(const std::shared_ptr<TFakePicture>& picture) {
    Request.Style.Picture = picture.get();
    Request.Picture = picture;
  }
  std::vector<uint8_t> Compose() {
    std::unique_ptr<IBitmapDevice> canvas = Composer.Compose(Request);
    return Pixels(*canvas);
  }
  // What the install's composition makes of the same request, from scratch.
  std::vector<uint8_t> Fresh() {
    TFakePicture picture(Picture->Width(), Picture->Height());
    TCalendarStyle style = Request.Style;
    style.Picture = &picture;
    fakes::FakeGraphicsPlatform graphics;
    std::unique_ptr<IBitmapDevice> canvas = ComposeWallpaper(style, Request.Scene, {}, graphics, Names);
    return Pixels(*canvas);
  }
};

TEST(PreviewComposer, ACalendarChangeReusesThePlacedPictureAndGivesTheInstallsCanvas) {
  TComposerFixture fixture;
  const std::vector<uint8_t> first = fixture.Compose();
  fixture.Request.Style.CalendarPosition = pcBottomRight;
  fixture.Request.Style.Elements[ekJour].BackColor = RGBColor(200, 40, 40);
  const std::vector<uint8_t> second = fixture.Compose();

  // The picture is drawn once for both renders. The composer must keep that background apart from
  // the calendar: painting on it directly would leave the first calendar in the top left corner of
  // the second canvas.
  EXPECT_EQ(fixture.Picture->Draws.size(), 1u);
  EXPECT_NE(first, second);
  EXPECT_TRUE(second == fixture.Fresh()) << "the first render's calendar shows through";
}

struct TPlacementChange {
  const char* What;
  std::function<void(TComposerFixture&)> Change;
};

TEST(PreviewComposer, ANewPlacementPlacesThePictureAgain) {
  const std::shared_ptr<TFakePicture> other = std::make_shared<TFakePicture>(64, 48);
  // Each change alters something the placed background depends on. With the screen at 300 wide,
  // for example, the 64 wide centred picture starts at 118 and no longer at 128.
  const std::vector<TPlacementChange> changes = {
      {"arrangement", [](TComposerFixture& f) { f.Request.Style.PictureArrangement = paTile; }},
      {"position", [](TComposerFixture& f) { f.Request.Style.PicturePosition = pcBottomRight; }},
      {"desktop colour", [](TComposerFixture& f) { f.Request.Style.DesktopColor = RGBColor(90, 0, 0); }},
      {"screen",
       [](TComposerFixture& f) {
         f.Request.Scene.Screen = {300, 200};
       }},
  };
  for (const TPlacementChange& change : changes) {
    SCOPED_TRACE(change.What);
    // A new fixture for each change, so that a count of 2 means one draw before the change and one
    // after it.
    TComposerFixture fixture;
    fixture.Compose();
    change.Change(fixture);
    const std::vector<uint8_t> canvas = fixture.Compose();
    // Tiling adds only one draw as well, although 64 x 48 tiles need 25 places to cover 320 x 200:
    // the tiles are repeated from a single drawing.
    EXPECT_EQ(fixture.Picture->Draws.size(), 2u);
    EXPECT_TRUE(canvas == fixture.Fresh());
  }
  TComposerFixture fixture;
  fixture.Compose();
  // The other picture has the same size and pixels, so only its identity tells it apart. It must
  // be drawn nevertheless, since the composer cannot take equal sizes for an equal picture.
  fixture.Use(other);
  fixture.Compose();
  EXPECT_EQ(other->Draws.size(), 1u);
}

}  // namespace
}  // namespace zorvel
