/*
 * Turns a control's table entry into the geometry, cursor, tooltip, colour and font of a Qt
 * widget, and loads pictures and icons from compiled-in resources. RoomToTheRight works out how
 * wide a text may grow, and FitFont shrinks a font to a given width. Picture and icon lookups both
 * go through ResourcePath, which registers the resources first.
 */
#include "platform/qt/view/QtControlLook.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

#include "platform/qt/graphics/QtColors.h"
#include "platform/qt/graphics/QtFonts.h"
#include "ui/ControlPictures.h"

// The pictures live in a static library: their resources are registered by hand.
static void RegisterPictureResources() { Q_INIT_RESOURCE(zorvel_qt); }

namespace zorvel {
namespace {

// FitFont stops at this size even if the text is still too wide.
constexpr int kSmallestPixelSize = 7;
// Hinted glyphs may end a pixel or two past their measured advance.
constexpr int kGapToNeighbour = 5;

int ParentWidth(const TFormSpec& form, const TControlSpec& spec) {
  if (spec.Parent.empty()) return form.ClientWidth;
  const TControlSpec* parent = FindControl(form, spec.Parent);
  return parent ? parent->Place.Width : form.ClientWidth;
}

// True when the vertical spans overlap and b starts further right. If a covers 10 to 30, a b with
// Top 30 is not beside it, because 30 < 30 fails.
bool SideBySide(const TPlace& a, const TPlace& b) {
  return a.Top < b.Top + b.Height && b.Top < a.Top + a.Height && b.Left > a.Left;
}

}  // namespace

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void PlaceWidget(QWidget& widget, const TControlSpec& spec) {
  widget.setGeometry(spec.Place.Left, spec.Place.Top, spec.Place.Width, spec.Place.Height);
}

void ApplyCursorAndHint(QWidget& widget, const TControlSpec& spec) {
  if (spec.Cursor == TCursorKind::HandPoint) widget.setCursor(Qt::PointingHandCursor);
  if (!spec.Hint.empty()) widget.setToolTip(Utf8(spec.Hint));
}

void SetTextColour(QWidget& widget, TColor colour) {
  QPalette palette = widget.palette();
  const QColor qcolour = ToQColor(colour);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
    // The Disabled group is left alone, so a disabled control keeps its greyed text.
    palette.setColor(QPalette::Active, role, qcolour);
    palette.setColor(QPalette::Inactive, role, qcolour);
  }
  widget.setPalette(palette);
}

QFont TableFont(const TFormSpec& form, const TControlSpec& spec) { return ToQFont(EffectiveFont(form, spec), nullptr); }

QFont FitFont(QFont font, const QString& text, int room) {
  // A font sized in points reports a pixel size of -1 and comes back unchanged.
  while (font.pixelSize() > kSmallestPixelSize && QFontMetrics(font).horizontalAdvance(text) > room) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  return font;
}

int RoomToTheRight(const TFormSpec& form, const TControlSpec& spec) {
  int right = ParentWidth(form, spec);
  for (const TControlSpec& other : form.Controls) {
    // Only siblings count, since positions are relative to the parent.
    if (&other == &spec || other.Parent != spec.Parent || !HasPlace(other.Kind)) continue;
    if (SideBySide(spec.Place, other.Place)) right = std::min(right, other.Place.Left);
  }
  // From Left 10 with a neighbour at 100, the room is 100 - 10 - 5 = 85. With the neighbour at 40
  // it would be 25, so a control 50 wide keeps its own 50.
  return std::max(spec.Place.Width, right - spec.Place.Left - kGapToNeighbour);
}

namespace {

QString ResourcePath(const char* folder, std::string_view name, const char* extension) {
  // The static initialiser runs once, before the first path is returned; without it the lookup
  // would find no resource.
  static const bool registered = (RegisterPictureResources(), true);
  (void)registered;
  return QLatin1String(folder) + QLatin1String(name.data(), static_cast<qsizetype>(name.size())) +
         QLatin1String(extension);
}

}  // namespace

QPixmap FormPicture(std::string_view name) {
  // The null pixmap lets callers test isNull() for a control without a picture; FormIcon falls
  // back to the main icon instead.
  if (name.empty()) return {};
  return QPixmap(ResourcePath(":/pictures/", name, ".xpm"));
}

QIcon FormIcon(std::string_view name) {
  return QIcon(ResourcePath(":/icons/", name.empty() ? std::string_view(kIconMain) : name, ".ico"));
}

}  // namespace zorvel
