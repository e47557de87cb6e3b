/*
 * Builds the main window's control table once and answers questions about any form's table.
 * Controls sit in one flat list and name their parent by string, so font and position lookups
 * climb from a control through FindControl until no parent is found. Those climbs end only if the
 * parent names form no cycle.
 */
#include "ui/table/ControlTable.h"

#include <utility>

#include "ui/table/ControlPictures.h"
#include "ui/table/ControlTableBuild.h"

namespace zorvel {

bool HasPlace(TControlKind kind) {
  switch (kind) {
    case TControlKind::MainMenu:
    case TControlKind::MenuItem:
    case TControlKind::ColorDialog:
    case TControlKind::FontDialog:
    case TControlKind::OpenPictureDialog:
    case TControlKind::Timer:
    case TControlKind::OpenDialog:
      return false;
    // A kind not listed above counts as placed, so a new non-visual kind must be added there.
    default:
      return true;
  }
}

bool ShownAsOnTheMainWindow(const TControlSpec& control) {
  switch (control.Kind) {
    case TControlKind::Shape:
    case TControlKind::Panel:
    case TControlKind::Image:
    case TControlKind::SpinEdit:
      return true;
    case TControlKind::ComboBox:
      return control.Editable;
    default:
      return false;
  }
}

const TControlSpec* FindControl(const TFormSpec& form, std::string_view name) {
  for (const TControlSpec& control : form.Controls) {
    // The first match wins, and the pointer refers into form.Controls, so it lasts only while that
    // list is unchanged.
    if (control.Name == name) return &control;
  }
  return nullptr;
}

TFont EffectiveFont(const TFormSpec& form, const TControlSpec& control) {
  const TControlSpec* current = &control;
  while (current) {
    if (current->Font) return *current->Font;
    // A parent name that matches no control ends the climb too, giving the form's font.
    current = current->Parent.empty() ? nullptr : FindControl(form, current->Parent);
  }
  return form.Font;
}

TPlace ClientPlace(const TFormSpec& form, const TControlSpec& control) {
  TPlace place = control.Place;
  for (const TControlSpec* parent = FindControl(form, control.Parent); parent != nullptr;
       parent = FindControl(form, parent->Parent)) {
    // A control at 8,16 in a group at 100,50 ends at 108,66; width and height stay its own.
    place.Left += parent->Place.Left;
    place.Top += parent->Place.Top;
  }
  return place;
}

namespace table {

TControlSpec& Add(std::vector<TControlSpec>& controls, TControlKind kind, std::string name, TPlace place,
                  std::string parent) {
  // The reference is good only until the next Add, which may reallocate the vector; finish filling
  // one entry before adding another.
  TControlSpec& control = controls.emplace_back();
  control.Kind = kind;
  control.Name = std::move(name);
  control.Place = place;
  control.Parent = std::move(parent);
  return control;
}

TFont MainWindowFont() {
  TFont font;
  font.Name = "MS Sans Serif";
  font.Height = -10;
  font.Charset = RUSSIAN_CHARSET_CODE;
  font.Color = clBlack;
  return font;
}

TFont MainFont(std::string face, int height, bool bold, TColor color) {
  // Starting from the window's font carries its charset over to each variant.
  TFont font = MainWindowFont();
  font.Name = std::move(face);
  font.Height = height;
  font.Bold = bold;
  font.Color = color;
  return font;
}

namespace {

TFormSpec BuildMainForm() {
  TFormSpec form;
  form.Name = "Form1";
  form.ClassName = "TForm1";
  form.Caption = "Зорвель (с изменениями от 21.12.2007)";
  form.ClientWidth = 752;
  form.ClientHeight = 597;
  form.MinimizeBox = true;
  form.Placement = TFormPlacement::ScreenCenter;
  form.Color = clBtnFace;
  form.Font = MainWindowFont();
  form.Menu = "MainMenu1";
  form.Icon = kIconMain;
  // The order of these calls decides creation order, and with it which siblings overlap others.
  AddPositionPads(form.Controls);
  AddRadioGroups(form.Controls);
  AddGroupBoxes(form.Controls);
  AddElementRows(form.Controls);
  AddPictureAndCommands(form.Controls);
  AddNonVisual(form.Controls);
  return form;
}

}  // namespace
}  // namespace table

const TFormSpec& MainFormTable() {
  // Built on the first call and kept until the program ends, so pointers into it stay valid.
  static const TFormSpec form = table::BuildMainForm();
  return form;
}

}  // namespace zorvel
