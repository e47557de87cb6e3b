/*
 * Drives the preview window through the form, with the form's services faked. The form gets a
 * pointer to the preview and the preview is then bound back to the form, so that a click on N4
 * opens the window. The canvas arrives some time after the click, so the tests poll for it with
 * qWaitFor, which keeps the event loop turning meanwhile.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/linux/view/QtPreviewWindow.h"
#include "tests/ui/FakeFormServices.h"

namespace zorvel {
namespace {

// Generous: the test waits for the render, it does not time it.
constexpr int kWaitMilliseconds = 20000;

// A picture that takes seconds to draw unless let go, and tells when a draw runs.
class TSlowPicture : public IPicture {
 public:
  // Atomic because the test polls it from the window's thread while a draw may be running on
  // another.
  std::atomic<bool> Inside = false;
  int Width() const override { return 40; }
  int Height() const override { return 30; }
  bool Opaque() const override { return true; }
  void Draw(IBitmapDevice&, const TRect&) override {
    Inside = true;
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate is tested before the first wait as well as after each wake, so a LetGo that
    // comes before the draw is not lost, and later draws return at once. Without LetGo the wait
    // ends after 5 seconds, so a test that stops early does not hang.
    released_.wait_for(lock, std::chrono::seconds(5), [this] { return let_go_; });
    Inside = false;
  }
  void LetGo() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      let_go_ = true;
    }
    released_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  bool let_go_ = false;
};

// A fetch marks the test as failed but lets it run on, since ADD_FAILURE does not return.
struct TNoFetch : ICalendarFetcher {
  TFetchResult Fetch(const TFetchRequest&) override {
    ADD_FAILURE() << "the preview fetched";
    return {};
  }
};

class QtPreviewWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    TInstallRunner install = [this](const TCalendarStyle&, int, const TDate&, const TCalendarChoice&) {
      ++installs_;
      return TSourceStates{};
    };
    form_ = std::make_unique<TForm1>(TForm1Services{
        fakes_.ColorDialog, fakes_.FontDialog, fakes_.PictureDialog, fakes_.Pictures, fakes_.Screen, fakes_.Desktop,
        fakes_.Files, fakes_.Dates, fakes_.Clock, fakes_.Errors, fakes_.Host, fakes_.About, fakes_.Calendars,
        fakes_.Schedule, install, [](const std::string& text) { return text; }, &preview_});
    form_->FormCreate();
    form_->Calendars.Sources = {{TSourceRole::Events, "https://calendars.example/events.ics"}};
    preview_.Bind(*form_);
    // Drops whatever was written during set-up, so a test that expects no writes sees its own
    // steps alone.
    fakes_.Files.Writes.clear();
  }

  // The canvas's colour at a point of the screen it stands for.
  QColor CanvasAt(int x, int y) {
    const QImage* canvas = preview_.Canvas();
    // Before the first render this is an invalid colour, equal to no real one, so a polling
    // comparison simply stays false.
    return canvas ? canvas->pixelColor(x, y) : QColor();
  }

  // The order of these members matters: calendars_ is built from fakes_ and fetcher_, and preview_
  // from main_ and calendars_. form_ comes after preview_ so that it is destroyed first, while the
  // preview it points to still exists.
  TFormFixture fakes_;
  TNoFetch fetcher_;
  TCalendarServices calendars_{fakes_.Files, fetcher_, [] { return std::string("C:\\Data"); }, {}, {}, nullptr, {}};
  QWidget main_;
  QtPreviewWindow preview_{&main_, fakes_.Desktop, calendars_};
  std::unique_ptr<TForm1> form_;
  int installs_ = 0;
};

TEST_F(QtPreviewWindowTest, TheItemOpensOneWindowOfHalfTheScreenAndAgainBringsItBack) {
  EXPECT_EQ(preview_.Window(), nullptr);
  form_->N4Click();
  QWidget* window = preview_.Window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->isWindow());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Предварительный просмотр"));
  const QSize half = QGuiApplication::primaryScreen()->availableGeometry().size() / 2;
  EXPECT_EQ(window->size(), half);

  // A size unlike the half-screen one, so the last check can tell a kept window size from a reset
  // one.
  window->resize(300, 200);
  window->close();
  form_->N4Click();
  form_->N4Click();
  EXPECT_EQ(preview_.Window(), window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->size(), QSize(300, 200));  // the user's size stays
}

TEST_F(QtPreviewWindowTest, AChangedControlChangesTheShownPictureWithoutAClick) {
  form_->N4Click();
  QWidget* window = preview_.Window();
  ASSERT_TRUE(QTest::qWaitFor([&] { return preview_.Canvas() != nullptr; }, kWaitMilliseconds));
  EXPECT_EQ(preview_.Canvas()->size(), QSize(1024, 768));

  const TColor chosen = RGBColor(200, 30, 120);
  form_->ShapeFondImage.SetBrushColor(chosen);
  const QColor expected(200, 30, 120);
  EXPECT_TRUE(QTest::qWaitFor([&] { return CanvasAt(5, 5) == expected; }, kWaitMilliseconds));

  // Shown fitted and centred: the middle of the window's top is the canvas's desktop
  // colour, and the window's area beside a wider-than-tall canvas is the window colour.
  window->resize(400, 600);
  // Lets the resize and its repaint be handled before the window is grabbed.
  QTest::qWait(50);
  const QImage shot = window->grab().toImage();
  // The grab can be in device pixels, so positions worked out for the 400-wide window are scaled
  // to it.
  const double scale = shot.width() / 400.0;
  // At 400 wide the 1024 by 768 canvas is 300 high, which leaves 300 of the 600 rows, 150 of them
  // above it. At scale 1, row 153 is then inside the picture and row 2 in the band above.
  const int top = static_cast<int>((600 - 400 * 768 / 1024.0) / 2 * scale);
  EXPECT_EQ(shot.pixelColor(shot.width() / 2, top + 3), expected);
  EXPECT_EQ(shot.pixelColor(shot.width() / 2, 2), window->palette().color(QPalette::Window));
}

TEST_F(QtPreviewWindowTest, OpeningAndClosingWithEscWritesNothing) {
  form_->N4Click();
  QWidget* window = preview_.Window();
  ASSERT_TRUE(QTest::qWaitFor([&] { return preview_.Canvas() != nullptr; }, kWaitMilliseconds));
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(fakes_.Files.Writes.empty());
  EXPECT_EQ(installs_, 0);
  EXPECT_EQ(fakes_.Desktop.Color, RGBColor(58, 110, 165));  // the fake's own, never set
}

TEST_F(QtPreviewWindowTest, TheWindowsAnswerWhileASlowPictureIsComposed) {
  auto picture = std::make_shared<TSlowPicture>();
  form_->Image1.SetPicture(picture);
  form_->N4Click();
  // A render on the window's thread would have drawn, and finished, inside the click.
  ASSERT_TRUE(QTest::qWaitFor([&] { return picture->Inside.load(); }, kWaitMilliseconds));
  bool answeredDuringDraw = false;
  bool answered = false;
  // Runs on the window's thread at its next pass through the event loop, and notes whether the
  // draw was still being held at that moment.
  QTimer::singleShot(0, [&] {
    answeredDuringDraw = picture->Inside;
    answered = true;
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, kWaitMilliseconds));
  EXPECT_TRUE(answeredDuringDraw);
  picture->LetGo();
  EXPECT_TRUE(QTest::qWaitFor([&] { return preview_.Canvas() != nullptr; }, kWaitMilliseconds));
}

}  // namespace
}  // namespace zorvel
