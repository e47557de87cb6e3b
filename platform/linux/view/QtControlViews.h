#pragma once
#include "platform/linux/view/QtViewContext.h"

class QWidget;

namespace zorvel {

// One widget per control of the table, each kept in step with its object of the form.
// Each returns the widget made, placed in its parent.
QWidget* MakeLabel(TViewContext& view, const TControlSpec& row);
QWidget* MakeGroupBox(TViewContext& view, const TControlSpec& row);
QWidget* MakeRadioGroup(TViewContext& view, const TControlSpec& row);
QWidget* MakeCheckBox(TViewContext& view, const TControlSpec& row);
QWidget* MakeComboBox(TViewContext& view, const TControlSpec& row);
QWidget* MakeSpinEdit(TViewContext& view, const TControlSpec& row);
QWidget* MakeShape(TViewContext& view, const TControlSpec& row);
QWidget* MakePanel(TViewContext& view, const TControlSpec& row);
QWidget* MakeImage(TViewContext& view, const TControlSpec& row);
QWidget* MakeSpeedButton(TViewContext& view, const TControlSpec& row);
QWidget* MakeBitBtn(TViewContext& view, const TControlSpec& row);

}  // namespace zorvel
