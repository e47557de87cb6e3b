/*
 * Builds the specification of the calendars window as plain data. BuildCalendarsForm sets the
 * form's own properties and then passes one control list through the helper functions, so the
 * order of those calls is the order of the controls. Add returns a reference into that growing
 * list, so each helper finishes setting one control before it appends the next. The events' row
 * comes from AddElementRow, which the main window's rows also go through, and CalendarsFormTable
 * hands out the single finished result.
 */
#include "settings/SettingsLimits.h"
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
  // Starts level with the top of the list and steps by 32, so the buttons land at 24, 56, 88 and
  // 120. The last one ends at 145, above the list's bottom edge at 192; a fifth would start at 152
  // and still fit.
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

// The events' row sits where the main window's rows do across the width, so that the
// two windows read alike.
// clang-format off
const table::TRowLayout kEventRow{
    ekEvenement, "LabelEventRow", "События", {8, 355, 96, 16}, 350, 23, 350,
    {"PanelEventText", "ImageEventText", "ShapeEventText", 110, 23, 144},
    {"PanelEventBack", "ImageEventBack", "ShapeEventBack", 212, 24, 246},
    "ComboEventFrame", "SpinEventTransparency", "ShapeEventFrame",
    {{{"ShapeEventTextShadow", 150, 356, 21}, {"ShapeEventBackShadow", 251, 356, 21},
      {"ShapeEventFrameShadow", 532, 356, 21}}},
    "Цвет надписи"};
// clang-format on

void AddEvents(std::vector<TControlSpec>& controls) {
  Add(controls, TControlKind::Label, "LabelEvents", {8, 328, 584, 13}).Caption =
      "Дни с событиями и ближайшие события (шрифт — как у чисел):";
  // AddElementRow does not read the row's Kind, so the style passed here has to be picked for the
  // same element as the one named in kEventRow.
  table::AddElementRow(controls, kEventRow, DefaultCalendarStyle().Elements[ekEvenement]);

  Add(controls, TControlKind::CheckBox, "CheckAgenda", {8, 390, 300, 17}).Caption = "Показывать ближайшие события";
  Add(controls, TControlKind::Label, "LabelAgendaLines", {330, 392, 90, 13}).Caption = "Число строк:";
  // Left 424 and width 95 repeat those of the transparency field in the events' row above, which
  // keeps the two number fields in one column.
  TControlSpec& lines = Add(controls, TControlKind::SpinEdit, "SpinAgendaLines", {424, 388, 95, 22});
  lines.MinValue = kAgendaLinesMin;
  lines.MaxValue = kAgendaLinesMax;
  // Taken from a default-constructed style, so a changed default there reaches this field without
  // an edit here.
  lines.Value = TAgendaStyle{}.Lines;
  lines.Hint = "Сколько ближайших событий показать";
}

void AddCommands(std::vector<TControlSpec>& controls) {
  // Default makes Enter press this button, and Cancel makes Escape press the other one, wherever
  // the focus is on an ordinary field.
  TControlSpec& ok = Add(controls, TControlKind::Button, "ButtonOk", {412, 424, 88, 25});
  ok.Caption = "OK";
  ok.Default = true;
  TControlSpec& cancel = Add(controls, TControlKind::Button, "ButtonCancel", {504, 424, 88, 25});
  cancel.Caption = "Отмена";
  cancel.Cancel = true;

  Add(controls, TControlKind::OpenDialog, "OpenDialog1", {}).Filters = {{"Календари iCalendar", "*.ics"}};
}

TFormSpec BuildCalendarsForm() {
  TFormSpec form;
  form.Name = "Form3";
  form.ClassName = "TForm3";
  form.Caption = "Календари";
  // The rightmost controls end at 592 and the bottom buttons at 449, so this size leaves a margin
  // of 8 on the right and 9 below. Moving a control past those edges means enlarging the form too.
  form.ClientWidth = 600;
  form.ClientHeight = 458;
  form.Placement = TFormPlacement::MainFormCenter;
  form.Color = clBtnFace;
  form.Font = table::MainFont("MS Sans Serif", -11);
  // In the order Tab goes through them.
  AddSourceList(form.Controls);
  AddRoleAndAddress(form.Controls);
  AddHolidays(form.Controls);
  AddEvents(form.Controls);
  AddCommands(form.Controls);
  return form;
}

}  // namespace

const TFormSpec& CalendarsFormTable() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // Initialisation of a local static runs once even when threads race for it.
  static const TFormSpec form = BuildCalendarsForm();
  return form;
}

}  // namespace zorvel
