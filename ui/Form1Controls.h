#pragma once
#include <string_view>

#include "ui/Form1.h"

namespace zorvel {

// The live control of the main window that carries the table's entry of that name, or
// null for an entry with no state of its own (labels, group boxes, shadows, the
// eyedroppers' panels, the monitor pictures, the menu). A view builds its widgets from
// the table and binds each to the object found here.
TControl* FindFormControl(TForm1& form, std::string_view name);

}  // namespace zorvel
