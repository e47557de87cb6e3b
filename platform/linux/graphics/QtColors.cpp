#include "platform/linux/graphics/QtColors.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>
#include <optional>

#include "render/CalendarStyle.h"

namespace zorvel {
namespace {

struct TPaletteEntry {
  QPalette::ColorGroup Group;
  QPalette::ColorRole Role;
};

constexpr QPalette::ColorGroup kActive = QPalette::Active;
constexpr QPalette::ColorGroup kInactive = QPalette::Inactive;
constexpr QPalette::ColorGroup kDisabled = QPalette::Disabled;

// Indexed like the Windows system colours (COLOR_SCROLLBAR = 0 ... COLOR_MENUBAR = 30).
// Index 1, the desktop, and index 25, unused, have no palette role.
const std::array<std::optional<TPaletteEntry>, 31> kPaletteRoles = {{
    TPaletteEntry{kActive, QPalette::Button},           // scroll bar
    std::nullopt,                                       // desktop
    TPaletteEntry{kActive, QPalette::Highlight},        // active caption
    TPaletteEntry{kInactive, QPalette::Mid},            // inactive caption
    TPaletteEntry{kActive, QPalette::Window},           // menu
    TPaletteEntry{kActive, QPalette::Base},             // window
    TPaletteEntry{kActive, QPalette::Shadow},           // window frame
    TPaletteEntry{kActive, QPalette::WindowText},       // menu text
    TPaletteEntry{kActive, QPalette::Text},             // window text
    TPaletteEntry{kActive, QPalette::HighlightedText},  // caption text
    TPaletteEntry{kActive, QPalette::Button},           // active border
    TPaletteEntry{kInactive, QPalette::Button},         // inactive border
    TPaletteEntry{kActive, QPalette::Mid},              // application workspace
    TPaletteEntry{kActive, QPalette::Highlight},        // highlight
    TPaletteEntry{kActive, QPalette::HighlightedText},  // highlighted text
    TPaletteEntry{kActive, QPalette::Button},           // button face
    TPaletteEntry{kActive, QPalette::Dark},             // button shadow
    TPaletteEntry{kDisabled, QPalette::Text},           // grey text
    TPaletteEntry{kActive, QPalette::ButtonText},       // button text
    TPaletteEntry{kInactive, QPalette::WindowText},     // inactive caption text
    TPaletteEntry{kActive, QPalette::Light},            // button highlight
    TPaletteEntry{kActive, QPalette::Shadow},           // 3D dark shadow
    TPaletteEntry{kActive, QPalette::Midlight},         // 3D light
    TPaletteEntry{kActive, QPalette::ToolTipText},      // info text
    TPaletteEntry{kActive, QPalette::ToolTipBase},      // info background
    std::nullopt,                                       // unused
    TPaletteEntry{kActive, QPalette::Link},             // hot-tracked item
    TPaletteEntry{kActive, QPalette::Highlight},        // active caption gradient
    TPaletteEntry{kInactive, QPalette::Mid},            // inactive caption gradient
    TPaletteEntry{kActive, QPalette::Highlight},        // menu highlight
    TPaletteEntry{kActive, QPalette::Window},           // menu bar
}};

}  // namespace

TColor FromQColor(const QColor& color) { return RGBColor(color.red(), color.green(), color.blue()); }

TColor ResolveQtColor(TColor color) {
  if (!IsSystemColor(color)) return color;
  int index = SystemColorIndex(color);
  // The palette knows nothing of the desktop; its real colour is the desktop services'
  // business, so stand in with the colour we assume when the desktop tells us nothing.
  if (index == COLOR_BACKGROUND_INDEX) return TCalendarStyle{}.DesktopColor;
  // Like GetSysColor, an index the system does not know gives black.
  if (index >= static_cast<int>(kPaletteRoles.size()) || !kPaletteRoles[index]) return clBlack;
  const TPaletteEntry& entry = *kPaletteRoles[index];
  return FromQColor(QGuiApplication::palette().color(entry.Group, entry.Role));
}

QColor ToQColor(TColor color) {
  TColor plain = ResolveQtColor(color);
  return QColor(RedOf(plain), GreenOf(plain), BlueOf(plain));
}

}  // namespace zorvel
