#pragma once
#include "platform/linux/view/QtViewContext.h"

namespace zorvel {

// Fills the main window's client area with one widget per control of the form's table,
// in the table's order (later siblings lie above earlier ones), each bound to its object
// of `form`. User actions run the form's handlers through `run`.
void BuildMainFormView(QWidget& client, TForm1& form, THandlerRunner run);

}  // namespace zorvel
