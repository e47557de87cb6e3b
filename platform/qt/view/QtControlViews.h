#pragma once
#include "platform/qt/view/QtViewContext.h"

class QWidget;

namespace zorvel {

// One widget per control of the table, each kept in step with its object of the form.
// Each returns the widget made, placed in its parent.
QWidget* MakeLabel(TViewContext& view, const TControlSpec& spec);
QWidget* MakeGroupBox(TViewContext& view, const TControlSpec& spec);
QWidget* MakeRadioGroup(TViewContext& view, const TControlSpec& spec);
QWidget* MakeCheckBox(TViewContext& view, const TControlSpec& spec);
QWidget* MakeComboBox(TViewContext& view, const TControlSpec& spec);
QWidget* MakeSpinEdit(TViewContext& view, const TControlSpec& spec);
QWidget* MakeShape(TViewContext& view, const TControlSpec& spec);
QWidget* MakePanel(TViewContext& view, const TControlSpec& spec);
QWidget* MakeImage(TViewContext& view, const TControlSpec& spec);
QWidget* MakeSpeedButton(TViewContext& view, const TControlSpec& spec);
QWidget* MakeBitBtn(TViewContext& view, const TControlSpec& spec);

}  // namespace zorvel
