/*
 * Drives the picture dialog through clicks on the form's buttons, with bitmaps and junk files
 * written to a temporary folder. The click on SpeedButton6 returns only once the modal dialog has
 * closed, so a zero timer is queued before it. The timer fires inside the dialog's own event loop,
 * finds the dialog as the active modal widget, and accepts or rejects it. The tests then read the
 * outcome from the form, the recorded installs and the recorded errors.
 */
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "tests/platform_linux/QtFormViewFixture.h"

namespace zorvel {
namespace {

class QtPictureDialogTest : public QtFormViewTest {
 protected:
  void SetUp() override {
    QtFormViewTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
  }

  QString SolidBitmap(const char* name, const QColor& colour) {
    QImage image(30, 20, QImage::Format_RGB888);
    image.fill(colour);
    const QString path = folder_.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(image.save(path, "BMP"));
    return path;
  }

  QString Garbage(const char* name) {
    const QString path = folder_.filePath(QString::fromLatin1(name));
    // Closed and flushed when it goes out of scope, so the bytes are on disk before the caller
    // uses the path.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
    return path;
  }

  // Picks `path` in the open-picture dialog once it is open, and confirms it.
  static void ChooseInDialog(const QString& path) {
    // The path is captured by value because the timer fires after this function has returned.
    QTimer::singleShot(0, [path] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialog->selectFile(path);
      // QFileDialog declares accept protected; calling it through QDialog, where it is public,
      // still runs the override.
      static_cast<QDialog*>(dialog)->accept();
    });
  }

  QTemporaryDir folder_;
};

TEST_F(QtPictureDialogTest, TheDialogListsThePictureKindsAndPreviewsTheSelectedFile) {
  const QString green = SolidBitmap("green.bmp", QColor(0, 160, 0));
  QStringList filters;
  QLabel* pane = nullptr;
  // References to the locals hold here: the click below does not return until the dialog closes.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    filters = dialog->nameFilters();
    pane = dialog->findChild<QLabel*>(QStringLiteral("picturePreview"));
    ASSERT_NE(pane, nullptr);
    pictureDialog_.ShowPreview(*pane, green);
    EXPECT_FALSE(pane->pixmap().isNull());
    const QImage shown = pane->pixmap().toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(0, 160, 0));
    pictureDialog_.ShowPreview(*pane, Garbage("broken.jpg"));
    EXPECT_TRUE(pane->pixmap().isNull());
    EXPECT_FALSE(pane->text().isEmpty());
    // Ends the dialog's event loop, which lets the click return.
    dialog->reject();
  });
  QTest::mouseClick(Widget("SpeedButton6"), Qt::LeftButton);
  ASSERT_FALSE(filters.isEmpty());
  EXPECT_TRUE(filters.front().contains(QStringLiteral("*.jpeg")));
  EXPECT_TRUE(filters.join(QLatin1Char(' ')).contains(QStringLiteral("*.wmf")));
  // Cancelled: nothing changed.
  EXPECT_EQ(form_->Image1.Picture(), nullptr);
  EXPECT_EQ(form_->OpenPictureDialog1.FileName(), "");
}

TEST_F(QtPictureDialogTest, AChosenPictureShowsInThePreviewAndGoesToTheNextInstall) {
  const QString red = SolidBitmap("red.bmp", QColor(220, 0, 0));
  ChooseInDialog(red);
  QTest::mouseClick(Widget("SpeedButton6"), Qt::LeftButton);
  ASSERT_NE(form_->Image1.Picture(), nullptr);
  EXPECT_EQ(form_->OpenPictureDialog1.FileName(), red.toStdString());
  EXPECT_EQ(ShownColour(*Widget("Image1")), QColor(220, 0, 0));

  QTest::mouseClick(Widget("SpeedButton1"), Qt::LeftButton);
  ASSERT_EQ(installs_.size(), 1u);
  // Pointers are compared: the install gets the very object the form shows, not a second load.
  EXPECT_EQ(installs_[0].Picture, form_->Image1.Picture());
}

TEST_F(QtPictureDialogTest, AnUnreadableFileShowsTheErrorAndKeepsTheOldPicture) {
  // A good picture goes in first, so that there is one to keep when the next load fails.
  ChooseInDialog(SolidBitmap("blue.bmp", QColor(0, 0, 200)));
  QTest::mouseClick(Widget("SpeedButton6"), Qt::LeftButton);
  IPicture* before = form_->Image1.Picture();
  ASSERT_NE(before, nullptr);

  const QString broken = Garbage("broken.bmp");
  ChooseInDialog(broken);
  QTest::mouseClick(Widget("SpeedButton6"), Qt::LeftButton);
  ASSERT_EQ(fakes_.Errors.Texts.size(), 1u);
  EXPECT_EQ(fakes_.Errors.Caption, "Зорвель");
  EXPECT_EQ(form_->Image1.Picture(), before);
  EXPECT_EQ(ShownColour(*Widget("Image1")), QColor(0, 0, 200));
  // The path is kept all the same: the next start tries it again.
  EXPECT_EQ(form_->OpenPictureDialog1.FileName(), broken.toStdString());
}

}  // namespace
}  // namespace zorvel
