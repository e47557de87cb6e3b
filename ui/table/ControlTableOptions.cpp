/*
 * Appends the main window's option controls: the radio groups, then the group boxes with their
 * labels, number fields and check boxes. Small helpers fill in the properties that each kind of
 * control shares, and the public functions supply names, places and starting values. Most starting
 * values come from the default calendar style, so the window opens showing that style. A child
 * names its group box as parent and is placed relative to it, and each box is appended before its
 * children.
 */
#include <string>
#include <vector>

#include "render/CalendarStyle.h"
#include "settings/SettingsLimits.h"
#include "ui/table/ControlTableBuild.h"

namespace zorvel::table {
namespace {

// The start value is a zero-based index into items, so the order of the texts must match the
// numbering of the style field passed in. Orientation 1, for instance, selects the second text,
// \"Вертикальный\". A field that counts from one has to be shifted by the caller: WeeksPerLine 2
// is passed as 1 and selects \"на две недели\".
void AddRadioGroup(std::vector<TControlSpec>& controls, const char* name, TPlace place, const char* caption,
                   std::vector<std::string> items, int start) {
  TControlSpec& group = Add(controls, TControlKind::RadioGroup, name, place);
  group.Caption = caption;
  group.Items = std::move(items);
  group.ItemIndex = start;
}

void AddGroupBox(std::vector<TControlSpec>& controls, const char* name, TPlace place, const char* caption) {
  Add(controls, TControlKind::GroupBox, name, place).Caption = caption;
}

// Labels size themselves to their text; the place holds the designer's size.
void AddLabel(std::vector<TControlSpec>& controls, const char* name, TPlace place, const char* caption,
              const char* parent) {
  TControlSpec& label = Add(controls, TControlKind::Label, name, place, parent);
  label.Caption = caption;
  label.AutoSize = true;
}

// The returned reference points into the vector, so use it for extra properties at once; the next
// append may move the elements and leave it dangling.
TControlSpec& AddSpinEdit(std::vector<TControlSpec>& controls, const char* name, TPlace place, const char* parent,
                          int minValue, int maxValue, int value) {
  TControlSpec& edit = Add(controls, TControlKind::SpinEdit, name, place, parent);
  edit.MinValue = minValue;
  edit.MaxValue = maxValue;
  edit.Value = value;
  return edit;
}

TControlSpec& AddCheckBox(std::vector<TControlSpec>& controls, const char* name, TPlace place, const char* parent,
                          const char* caption, bool checked) {
  TControlSpec& box = Add(controls, TControlKind::CheckBox, name, place, parent);
  box.Caption = caption;
  box.Checked = checked;
  return box;
}

}  // namespace

void AddRadioGroups(std::vector<TControlSpec>& controls) {
  const TCalendarStyle design = DefaultCalendarStyle();
  AddRadioGroup(controls, "Sens", {137, 8, 156, 64}, "Вид календаря", {"Горизонтальный", "Вертикальный"},
                design.Orientation);
  // Reaches the group just appended through back(), so this line must stay directly after the call
  // that adds \"Sens\". The other groups get no font of their own here.
  controls.back().Font = MainFont("MS Sans Serif", -11);
  // The trailing blank is part of the caption.
  AddRadioGroup(controls, "semaine", {299, 8, 222, 64}, "Отобразить названия дней недели ",
                {"на одну неделю", "на две недели"}, design.WeeksPerLine - 1);
  AddRadioGroup(controls, "joursemaine", {137, 74, 136, 79}, "Названия дней недели",
                {"Полные", "Сокращенные", "Начальные буквы"}, design.DayNameForm);
  AddRadioGroup(controls, "Libellemois", {276, 74, 120, 79}, "Название месяца", {"Полное", "Сокращенное"},
                design.MonthNameForm);
  AddRadioGroup(controls, "Debutsemaine", {400, 74, 121, 79}, "Начало недели", {"С понедельника", "С воскресенья"},
                design.WeekStart);
  AddRadioGroup(controls, "Arrange_Image", {526, 74, 222, 79}, "Расположение картинки",
                {"По центру (фактический размер)", "Замостить", "Растянуть (размер рабочего стола)"},
                design.PictureArrangement);
}

void AddGroupBoxes(std::vector<TControlSpec>& controls) {
  // One copy of the style serves the whole function, so the gaps, check marks and margins below
  // all come from the same set of defaults.
  const TCalendarStyle design = DefaultCalendarStyle();

  AddGroupBox(controls, "GroupBox1", {527, 8, 221, 64}, "Интервал ");
  AddLabel(controls, "Label1", {8, 28, 41, 13}, "Колонки", "GroupBox1");
  // Column and row gaps share kGapRange, so a change of its limits affects both fields.
  AddSpinEdit(controls, "SpinEdit1", {63, 25, 44, 22}, "GroupBox1", kGapRange.Min, kGapRange.Max, design.ColumnGap);
  AddLabel(controls, "Label2", {119, 28, 25, 13}, "Ряды", "GroupBox1");
  AddSpinEdit(controls, "SpinEdit2", {161, 25, 44, 22}, "GroupBox1", kGapRange.Min, kGapRange.Max, design.RowGap);

  AddGroupBox(controls, "GroupBox3", {136, 155, 172, 74}, "Дополнительно");
  AddCheckBox(controls, "AfficheSemaine", {6, 22, 163, 18}, "GroupBox3", "Показывать номера недель",
              design.ShowWeekNumbers);
  AddCheckBox(controls, "afficheannee", {6, 47, 112, 18}, "GroupBox3", "Показывать год", design.ShowYear);

  AddGroupBox(controls, "GroupBox2", {311, 155, 224, 74}, "Автоматически");
  // Both check boxes in this group start unticked from a literal, not from the calendar style.
  TControlSpec& autoInstall =
      AddCheckBox(controls, "CheckBox1", {9, 20, 210, 18}, "GroupBox2", "Установить календарь при загрузке", false);
  autoInstall.Cursor = TCursorKind::HandPoint;
  autoInstall.Hint = "если дата последней установки меньше или равна текущей";
  AddCheckBox(controls, "CheckBox2", {9, 47, 210, 18}, "GroupBox2", "Закрыть программу после установки", false).Cursor =
      TCursorKind::HandPoint;

  AddGroupBox(controls, "GroupeSpinEdit", {539, 155, 210, 74}, "Настройка расположения календаря");
  struct TMargin {
    const char* Label;
    TPlace LabelPlace;
    const char* Caption;
    const char* Edit;
    TPlace EditPlace;
    int Value;
  };
  // The captions name the direction in which a margin pushes the calendar, not the side it belongs
  // to: \"Вправо\" (to the right) edits MarginLeft and \"Вверх\" (upwards) edits MarginBottom.
  // Keep each caption, field name and style value together when editing a row.
  const TMargin margins[] = {
      {"Label5", {7, 21, 37, 13}, "Вправо", "MMGauche", {51, 17, 52, 23}, design.MarginLeft},
      {"Label6", {9, 49, 26, 13}, "Вниз", "MMHaut", {51, 45, 52, 23}, design.MarginTop},
      {"Label7", {113, 21, 31, 13}, "Влево", "MMDroite", {149, 17, 52, 23}, design.MarginRight},
      {"Label8", {115, 49, 32, 13}, "Вверх", "MMBas", {149, 45, 52, 23}, design.MarginBottom},
  };
  // Each pass appends a label and then its field, with one range for all four margins. The font is
  // set on the returned reference before the next pass appends anything.
  for (const TMargin& m : margins) {
    AddLabel(controls, m.Label, m.LabelPlace, m.Caption, "GroupeSpinEdit");
    AddSpinEdit(controls, m.Edit, m.EditPlace, "GroupeSpinEdit", kMarginRange.Min, kMarginRange.Max, m.Value).Font =
        MainFont("Tahoma", -12);
  }
}

}  // namespace zorvel::table
