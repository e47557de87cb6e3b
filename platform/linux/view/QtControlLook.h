#pragma once
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <string_view>

#include "ui/table/ControlTable.h"

class QWidget;

namespace zorvel {

// The look the control table gives a widget: place, cursor, hint, font and text colour.
// Places are in the table's 96-dpi pixels; Qt's own high-DPI scaling enlarges them.
void PlaceWidget(QWidget& widget, const TControlSpec& row);
void ApplyCursorAndHint(QWidget& widget, const TControlSpec& row);
void SetTextColour(QWidget& widget, TColor colour);

// The control's font by its face name: fontconfig stands in with a face of its own for
// a name Linux lacks, which may run wider than the original.
QFont TableFont(const TFormSpec& form, const TControlSpec& row);

// Smaller, a pixel at a time, until `text` takes no more than `room` pixels.
QFont FitFont(QFont font, const QString& text, int room);

// The room a control has to the right: up to the nearest sibling beside it, or to its
// parent's edge. An auto-sized label may grow into it.
int RoomToTheRight(const TFormSpec& form, const TControlSpec& row);

// A picture of the forms by its resource name (ui/table/ControlPictures.h); null when unknown.
QPixmap FormPicture(std::string_view name);

// The window icon of that resource name; an empty name is the program's own.
QIcon FormIcon(std::string_view name);

QString Utf8(const std::string& text);

}  // namespace zorvel
