/*
 * Drives the eyedropper with real pointer positions over a window of known colour, then checks
 * what reached the form. The fixture puts that window on an X11 screen, and each test presses a
 * pipette widget, moves the pointer and reads the colour box. A separate test, which needs no
 * form, asks the portal picker for a colour with no session bus to reach.
 */
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>

#include "platform/linux/view/QtPortalColorPicker.h"
#include "tests/platform_linux/QtFormViewFixture.h"

namespace zorvel {
namespace {

// The event's own position lies inside the pipette, yet the tests expect the target's colour, so
// sampling must follow QCursor and not the event.
void Move(QWidget& widget) {
  QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget.mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&widget, &move);
}

// A window of one known colour elsewhere on the screen: what the eyedropper must find.
class QtEyedropperTest : public QtFormViewTest {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X11 display";
    QtFormViewTest::SetUp();
    // Without a frame or a window manager the window lands exactly where setGeometry puts it.
    target_.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    target_.setAutoFillBackground(true);
    QPalette palette = target_.palette();
    palette.setColor(QPalette::Window, QColor(37, 140, 211));
    target_.setPalette(palette);
    target_.setGeometry(600, 500, 80, 60);
    target_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target_));
    QTest::qWait(200);
  }

  QWidget target_;
};

TEST_F(QtEyedropperTest, DraggingTakesTheColourOfThePixelUnderTheHotSpot) {
  QWidget* pipette = Widget("ImagePipetteFonte");
  QTest::mousePress(pipette, Qt::LeftButton);
  // The pointer is the hot spot: the pipette's tip, not the cursor picture's middle.
  QCursor::setPos(target_.mapToGlobal(QPoint(40, 30)));
  QTest::qWait(50);
  Move(*pipette);
  EXPECT_EQ(form_->ShapeCouleurPolice.BrushColor(), RGBColor(37, 140, 211));
  // The weekday text colour also colours the weekday panel's caption.
  EXPECT_EQ(form_->Panel1.Font().Color, RGBColor(37, 140, 211));

  // The move after the release still claims a held left button, so only the ended sampling can
  // keep the old colour.
  QTest::mouseRelease(pipette, Qt::LeftButton);
  QCursor::setPos(client_->mapToGlobal(QPoint(5, 5)));
  Move(*pipette);
  EXPECT_EQ(form_->ShapeCouleurPolice.BrushColor(), RGBColor(37, 140, 211));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(QtEyedropperTest, APressAndReleaseWithoutMovementKeepsTheColour) {
  QWidget* pipette = Widget("Image6");
  QCursor::setPos(target_.mapToGlobal(QPoint(10, 10)));
  // The pointer already rests on the target, so a sample taken on press or release would replace
  // clBlue.
  QTest::mousePress(pipette, Qt::LeftButton);
  QTest::mouseRelease(pipette, Qt::LeftButton);
  EXPECT_EQ(form_->ShapeMoisFond.BrushColor(), clBlue);
}

TEST(QtPortalColorPickerTest, WithoutADesktopPortalThePickerSaysSo) {
  QtPortalColorPicker picker;
  QString message;
  bool picked = false;
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zorvel-test-bus");
  picker.Pick(
      QString(), [&picked](const QColor&) { picked = true; }, [&message](const QString& m) { message = m; });
  // The failure may arrive through the event loop, so this waits in steps, 50 times 100 ms or five
  // seconds at most.
  for (int i = 0; i < 50 && message.isEmpty(); ++i) QTest::qWait(100);
  EXPECT_FALSE(picked);
  EXPECT_TRUE(message.contains(QStringLiteral("xdg-desktop-portal"))) << message.toStdString();
}

}  // namespace
}  // namespace zorvel
