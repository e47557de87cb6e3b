#pragma once
#include <string>

#include "ui/controls/MenuItem.h"

class QAction;

namespace zorvel {

// Keeps a menu bar's action in step with its menu item: caption, enabled state and hint.
// A tick drawn by the style is lost in a menu bar in most styles, so a ticked item shows
// it in its caption.
void BindMenuItemView(QAction& action, TMenuItem& item, const std::string& caption);

// The caption a checkable item shows.
std::string TickedCaption(const std::string& caption, bool checked);

}  // namespace zorvel
