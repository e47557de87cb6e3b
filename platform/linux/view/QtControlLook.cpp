/*
 * Carries the look of a control table row over to Qt widgets and works out fonts, free room and
 * pictures for the code that builds them. The font and room functions only compute, so a caller
 * can measure the room first and then shrink a font to it. Pictures and icons come from resources
 * compiled into the program, registered at the first lookup.
 */
#include "platform/linux/view/QtControlLook.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

#include "platform/linux/graphics/QtColors.h"
#include "platform/linux/graphics/QtFonts.h"
#include "ui/table/ControlPictures.h"

// The pictures live in a static library: their resources are registered by hand.
static void RegisterPictureResources() { Q_INIT_RESOURCE(zorvel_qt); }

namespace zorvel {
namespace {

constexpr int kSmallestPixelSize = 7;
// Hinted glyphs may end a pixel or two past their measured advance.
constexpr int kGapToNeighbour = 5;

// The form's width also serves when the named parent is not in the table.
int ParentWidth(const TFormSpec& form, const TControlSpec& row) {
  if (row.Parent.empty()) return form.ClientWidth;
  const TControlSpec* parent = FindControl(form, row.Parent);
  return parent ? parent->Place.Width : form.ClientWidth;
}

// True when the two overlap in height and b starts further right. Touching edges do not count:
// with a at top 10 and 20 high, b at top 30 is below it, not beside it.
bool SideBySide(const TPlace& a, const TPlace& b) {
  return a.Top < b.Top + b.Height && b.Top < a.Top + a.Height && b.Left > a.Left;
}

}  // namespace

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void PlaceWidget(QWidget& widget, const TControlSpec& row) {
  widget.setGeometry(row.Place.Left, row.Place.Top, row.Place.Width, row.Place.Height);
}

void ApplyCursorAndHint(QWidget& widget, const TControlSpec& row) {
  if (row.Cursor == TCursorKind::HandPoint) widget.setCursor(Qt::PointingHandCursor);
  if (!row.Hint.empty()) widget.setToolTip(Utf8(row.Hint));
}

void SetTextColour(QWidget& widget, TColor colour) {
  QPalette palette = widget.palette();
  const QColor qcolour = ToQColor(colour);
  // The Disabled colours are left alone, so a disabled control still looks greyed out.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
    palette.setColor(QPalette::Active, role, qcolour);
    palette.setColor(QPalette::Inactive, role, qcolour);
  }
  widget.setPalette(palette);
}

QFont TableFont(const TFormSpec& form, const TControlSpec& row) { return ToQFont(EffectiveFont(form, row), nullptr); }

QFont FitFont(QFont font, const QString& text, int room) {
  // At the smallest size the text may still be wider than the room. A font sized in points reports
  // a pixel size of -1 and comes back unchanged.
  while (font.pixelSize() > kSmallestPixelSize && QFontMetrics(font).horizontalAdvance(text) > room) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  return font;
}

int RoomToTheRight(const TFormSpec& form, const TControlSpec& row) {
  int right = ParentWidth(form, row);
  for (const TControlSpec& other : form.Controls) {
    // Places count from the parent's corner, so only rows with the same parent can be compared.
    if (&other == &row || other.Parent != row.Parent || !HasPlace(other.Kind)) continue;
    if (SideBySide(row.Place, other.Place)) right = std::min(right, other.Place.Left);
  }
  // With left 10, width 50 and a neighbour at 100, the room is 100 - 10 - 5 = 85. A neighbour at
  // 40 would leave 25, so the control's own width of 50 is returned.
  return std::max(row.Place.Width, right - row.Place.Left - kGapToNeighbour);
}

namespace {

QString ResourcePath(const char* folder, std::string_view name, const char* extension) {
  // The static's initialiser runs once, before the first path is returned, so no lookup comes
  // ahead of the registration. The function it calls stands outside the namespace because
  // Q_INIT_RESOURCE cannot be used inside one.
  static const bool registered = (RegisterPictureResources(), true);
  (void)registered;
  return QLatin1String(folder) + QLatin1String(name.data(), static_cast<qsizetype>(name.size())) +
         QLatin1String(extension);
}

}  // namespace

QPixmap FormPicture(std::string_view name) {
  if (name.empty()) return {};
  return QPixmap(ResourcePath(":/pictures/", name, ".xpm"));
}

QIcon FormIcon(std::string_view name) {
  return QIcon(ResourcePath(":/icons/", name.empty() ? std::string_view(kIconMain) : name, ".ico"));
}

}  // namespace zorvel
