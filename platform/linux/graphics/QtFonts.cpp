#include "platform/linux/graphics/QtFonts.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QString>
#include <algorithm>
#include <cmath>

namespace zorvel {
namespace {

// The size Windows picks for a height of 0 is close to this em.
constexpr int kDefaultEmPixels = 12;

QFont BaseFont(const TFont& font) {
  QFont qfont(QString::fromUtf8(font.Name));
  qfont.setBold(font.Bold);
  qfont.setItalic(font.Italic);
  qfont.setUnderline(font.Underline);
  qfont.setStrikeOut(font.StrikeOut);
  // GDI's extents add up the glyphs' own advances: no pair kerning.
  qfont.setKerning(false);
  // One hinting setting for every device, so a text measured on one bitmap is as wide
  // when drawn on another.
  qfont.setHintingPreference(QFont::PreferFullHinting);
  return qfont;
}

// A positive height asks for the cell height (em plus internal leading); Qt only knows
// the em, so scale the em by how much cell this face puts around it.
int EmForCellHeight(QFont qfont, int cellHeight, QPaintDevice* device) {
  qfont.setPixelSize(cellHeight);
  int measured = QFontMetrics(qfont, device).height();
  if (measured <= 0) return cellHeight;
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(cellHeight) * cellHeight / measured)));
}

}  // namespace

void SetScreenResolution(QImage& image) {
  image.setDotsPerMeterX(kScreenDotsPerMeter);
  image.setDotsPerMeterY(kScreenDotsPerMeter);
}

QFont ToQFont(const TFont& font, QPaintDevice* device) {
  QFont qfont = BaseFont(font);
  if (font.Height < 0) {
    qfont.setPixelSize(-font.Height);
  } else if (font.Height > 0) {
    qfont.setPixelSize(EmForCellHeight(qfont, font.Height, device));
  } else {
    qfont.setPixelSize(kDefaultEmPixels);
  }
  return qfont;
}

TSize TextExtentOn(QPaintDevice* device, const TFont& font, const std::string& text) {
  QFontMetrics metrics(ToQFont(font, device), device);
  return {metrics.horizontalAdvance(QString::fromUtf8(text)), metrics.height()};
}

}  // namespace zorvel
