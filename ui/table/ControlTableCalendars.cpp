#include "ui/table/ControlTable.h"
#include "ui/table/ControlTableBuild.h"

namespace zorvel {
namespace {

using table::Add;

void AddSourceList(std::vector<TControlSpec>& controls) {
  Add(controls, TControlKind::Label, "Label1", {8, 8, 300, 13}).Caption = "Календари:";
  TControlSpec& list = Add(controls, TControlKind::ListView, "ListView1", {8, 24, 460, 168});
  list.Columns = {{"Роль", 90}, {"Файл или адрес", 220}, {"Состояние", 146}};

  const std::pair<const char*, const char*> buttons[] = {
      {"ButtonAddFile", "Добавить файл…"}, {"ButtonRemove", "Удалить"}, {"ButtonUp", "Вверх"}, {"ButtonDown", "Вниз"}};
  int top = 24;
  for (const auto& [name, caption] : buttons) {
    Add(controls, TControlKind::Button, name, {476, top, 116, 25}).Caption = caption;
    top += 32;
  }
}

void AddRoleAndAddress(std::vector<TControlSpec>& controls) {
  Add(controls, TControlKind::Label, "Label2", {8, 203, 100, 13}).Caption = "Роль выбранного:";
  TControlSpec& role = Add(controls, TControlKind::ComboBox, "ComboRole", {112, 199, 150, 21});
  role.Items = {"выходные", "рабочие дни", "события"};

  Add(controls, TControlKind::Label, "Label3", {8, 235, 100, 13}).Caption = "Адрес:";
  Add(controls, TControlKind::Edit, "EditAddress", {112, 231, 356, 21});
  Add(controls, TControlKind::Button, "ButtonAddAddress", {476, 229, 116, 25}).Caption = "Добавить адрес";
}

void AddHolidays(std::vector<TControlSpec>& controls) {
  Add(controls, TControlKind::CheckBox, "CheckHolidays", {8, 266, 584, 17}).Caption =
      "Праздники России по Трудовому кодексу";
  TControlSpec& note = Add(controls, TControlKind::Label, "LabelNote", {26, 286, 566, 30});
  note.Caption =
      "Переносы выходных по постановлению Правительства сюда не входят: добавьте их календарём (например, "
      "производственным календарём в формате .ics).";
  note.WordWrap = true;
}

void AddCommands(std::vector<TControlSpec>& controls) {
  TControlSpec& ok = Add(controls, TControlKind::Button, "ButtonOk", {412, 338, 88, 25});
  ok.Caption = "OK";
  ok.Default = true;
  TControlSpec& cancel = Add(controls, TControlKind::Button, "ButtonCancel", {504, 338, 88, 25});
  cancel.Caption = "Отмена";
  cancel.Cancel = true;

  Add(controls, TControlKind::OpenDialog, "OpenDialog1", {}).Filters = {{"Календари iCalendar", "*.ics"}};
}

TFormSpec BuildCalendarsForm() {
  TFormSpec form;
  form.Name = "Form3";
  form.ClassName = "TForm3";
  form.Caption = "Календари";
  form.ClientWidth = 600;
  form.ClientHeight = 372;
  form.Placement = TFormPlacement::MainFormCenter;
  form.Color = clBtnFace;
  form.Font = table::MainFont("MS Sans Serif", -11);
  // In the order Tab goes through them.
  AddSourceList(form.Controls);
  AddRoleAndAddress(form.Controls);
  AddHolidays(form.Controls);
  AddCommands(form.Controls);
  return form;
}

}  // namespace

const TFormSpec& CalendarsFormTable() {
  static const TFormSpec form = BuildCalendarsForm();
  return form;
}

}  // namespace zorvel
