/*
 * Checks the Qt services behind the form without opening a dialog: the pipette cursor's picture
 * and hot spot, the conversion between TFont and QFont, and the text of the file dialog's name
 * filters.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>

#include "platform/linux/view/QtFontDialog.h"
#include "platform/linux/view/QtOpenPictureDialog.h"
#include "platform/linux/view/QtScreenAccess.h"

namespace zorvel {
namespace {

TEST(QtScreenAccessTest, ThePipetteCursorIsTheTwoColourResourceWithItsTipAsHotSpot) {
  QtScreenAccess screen;
  TCursorHandle handle = screen.LoadPipetteCursor();
  // The handle is a pointer to a QCursor and this reference aliases it, so every check comes
  // before DestroyCursor.
  const QCursor& cursor = *static_cast<QCursor*>(handle);
  EXPECT_EQ(cursor.hotSpot(), QPoint(0, 16));
  const QImage picture = cursor.pixmap().toImage();
  ASSERT_EQ(picture.size(), QSize(32, 32));
  // The tip is the hot spot itself: the pixel sampled lies under a drawn point.
  EXPECT_EQ(picture.pixelColor(0, 16), QColor(Qt::black));
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const QColor c = picture.pixelColor(x, y);
      EXPECT_TRUE(c.alpha() == 0 || c == QColor(Qt::black) || c == QColor(Qt::white)) << x << "," << y;
    }
  }
  screen.SetCursor(handle);
  screen.DestroyCursor(handle);
}

TEST(QtFontDialogTest, HeightsComeBackFromTheDialogUnchanged) {
  // Only 16 and 24 are whole point sizes at 96 dpi; 11 pixels make 8.25 points, so the fraction
  // must not shift the height. QFont has no colour, which therefore has to come back from the
  // second argument.
  for (int height : {-11, -13, -16, -17, -19, -24}) {
    TFont font;
    font.Name = "Liberation Serif";
    font.Height = height;
    font.Bold = true;
    font.Charset = 204;
    font.Color = clBlack;
    const TFont back = FontFromDialog(DialogFontFor(font, 96), font, 96);
    EXPECT_EQ(back, font) << height;
  }
}

TEST(QtFontDialogTest, TheChoiceCarriesFaceSizeAndStyleButNoEffects) {
  TFont previous;  // the dialogs' design font, window-text colour
  QFont chosen(QStringLiteral("Liberation Sans"));
  chosen.setPointSize(12);
  chosen.setItalic(true);
  chosen.setUnderline(true);
  const TFont font = FontFromDialog(chosen, previous, 96);
  EXPECT_EQ(font.Name, "Liberation Sans");
  // 12 points at 96 dpi are 12 * 96 / 72 = 16 pixels, stored as a negative height.
  EXPECT_EQ(font.Height, -16);
  EXPECT_FALSE(font.Bold);
  EXPECT_TRUE(font.Italic);
  EXPECT_FALSE(font.Underline);
  EXPECT_EQ(font.Color, previous.Color);
  EXPECT_EQ(font.Charset, previous.Charset);
}

// Semicolons become spaces, each pattern is followed by its upper-case twin, and ;; separates the
// filters, as Qt's file dialogs expect.
TEST(QtOpenPictureDialogTest, FiltersListEachPatternInBothCases) {
  const std::vector<TFileFilter> filters = {{"Изображение JPEG", "*.jpg;*.jpeg"}, {"Метафайл", "*.wmf"}};
  EXPECT_EQ(PictureNameFilter(filters).toStdString(),
            "Изображение JPEG (*.jpg *.JPG *.jpeg *.JPEG);;Метафайл (*.wmf *.WMF)");
}

}  // namespace
}  // namespace zorvel
