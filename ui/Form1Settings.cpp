#include "ui/Form1Settings.h"

#include "settings/IoError.h"

namespace zorvel {
namespace {

// A position pad: the window's code for it and the button with that tag.
struct TPositionPad {
  int Group;
};

// The radio group of the weeks per line shows their number less one.
template <class Int>
struct TWeeksPerLine {
  Int& Value;
};
template <class Int>
TWeeksPerLine(Int&) -> TWeeksPerLine<Int>;

// Every control beside the setting it shows, each pair once, for loading and saving
// alike. Loading follows this order: the week numbers' box comes after the radio groups
// whose rules clear it.
template <class Settings, class Visit>
void EachSetting(TForm1& form, Settings& settings, Visit&& visit) {
  auto& style = settings.Style;
  visit(form.OpenPictureDialog1, settings.PictureFile);
  visit(form.Panel3, style.DateFont);
  visit(form.Panel1, style.DayNameFont);
  visit(form.Panel2, style.MonthFont);
  visit(form.FontStyleCodes, settings.FontStyleCodes);
  for (int kind = 0; kind < FirstElementKindCount; ++kind) {
    TElementRow row = form.ElementRow(kind);
    auto& element = style.Elements[kind];
    visit(row.TextColor, element.TextColor);
    visit(row.BackColor, element.BackColor);
    visit(row.FrameColor, element.FrameColor);
    visit(row.Frame, element.Frame);
    visit(row.Transparency, element.Transparency);
  }
  visit(TPositionPad{1}, style.CalendarPosition);
  visit(TPositionPad{2}, style.PicturePosition);
  visit(form.Sens, style.Orientation);
  visit(form.semaine, TWeeksPerLine{style.WeeksPerLine});
  visit(form.SpinEdit1, style.ColumnGap);
  visit(form.SpinEdit2, style.RowGap);
  visit(form.joursemaine, style.DayNameForm);
  visit(form.Debutsemaine, style.WeekStart);
  visit(form.Arrange_Image, style.PictureArrangement);
  visit(form.Libellemois, style.MonthNameForm);
  visit(form.AfficheSemaine, style.ShowWeekNumbers);
  visit(form.afficheannee, style.ShowYear);
  visit(form.MMGauche, style.MarginLeft);
  visit(form.MMDroite, style.MarginRight);
  visit(form.MMHaut, style.MarginTop);
  visit(form.MMBas, style.MarginBottom);
  visit(form.LastInstallDate, settings.LastInstallDate);
  visit(form.CheckBox1, settings.AutoInstall);
  visit(form.CheckBox2, settings.CloseAfterInstall);
  visit(form.Calendars, settings.Calendars);
  visit(form.EventStyle, style.Elements[ekEvenement]);
  visit(form.Agenda, style.Agenda);
  visit(form.LaterLines, settings.LaterLines);
}

struct TLoad {
  TForm1& Form;

  void operator()(TOpenPictureDialog& dialog, const std::string& fileName) {
    dialog.SetFileName(fileName);
    if (fileName.empty()) return;
    try {
      // Its data is read by the install at start or by the check after it.
      Form.Image1.SetPicture(Form.Services().Pictures.LoadPictureUnchecked(fileName));
    } catch (const std::exception&) {
      // A saved picture that is gone or unreadable is forgotten without a word.
      dialog.SetFileName("");
    }
  }
  void operator()(TPanel& panel, const TFont& font) {
    panel.SetFont(font);
    TFontDialog& dialog = Form.FontDialogOf(panel);
    dialog.SetCharset(font.Charset);
    dialog.SetFont(panel.Font());
  }
  // The code is taken as it stands, even out of range; only a button with that tag moves.
  void operator()(TPositionPad pad, int code) {
    (pad.Group == 1 ? Form.CalendarPosition : Form.PicturePosition) = code;
    for (TSpeedButton* button : Form.PositionButtons()) {
      if (button->GroupIndex() == pad.Group && button->Tag() == code) PressInGroup(*button, Form.PositionButtons());
    }
  }
  void operator()(TRadioGroup& group, TWeeksPerLine<const int> weeks) { group.SetItemIndex(weeks.Value - 1); }
  void operator()(TRadioGroup& group, int index) { group.SetItemIndex(index); }
  void operator()(TComboBox& box, int index) { box.SetItemIndex(index); }
  void operator()(TSpinEdit& edit, int value) { edit.SetValue(value); }
  void operator()(TCheckBox& box, bool checked) { box.SetChecked(checked); }
  void operator()(TShape& shape, TColor color) { shape.SetBrushColor(color); }
  template <class T>
  void operator()(T& held, const T& value) {
    held = value;
  }
};

struct TSave {
  TForm1& Form;

  void operator()(TOpenPictureDialog& dialog, std::string& fileName) { fileName = dialog.FileName(); }
  void operator()(TPanel& panel, TFont& font) { font = panel.Font(); }
  void operator()(TPositionPad pad, int& code) { code = pad.Group == 1 ? Form.CalendarPosition : Form.PicturePosition; }
  void operator()(TRadioGroup& group, TWeeksPerLine<int> weeks) { weeks.Value = group.ItemIndex() + 1; }
  void operator()(TRadioGroup& group, int& index) { index = group.ItemIndex(); }
  void operator()(TComboBox& box, int& index) { index = box.ItemIndex(); }
  // Its minimum when the text is no whole number.
  void operator()(TSpinEdit& edit, int& value) { value = edit.Value(); }
  void operator()(TCheckBox& box, bool& checked) { checked = box.Checked(); }
  void operator()(TShape& shape, TColor& color) { color = shape.BrushColor(); }
  template <class T>
  void operator()(T& held, T& value) {
    value = held;
  }
};

}  // namespace

void ApplySettings(TForm1& form, const TSettings& settings) { EachSetting(form, settings, TLoad{form}); }

TSettings CollectSettings(TForm1& form) {
  TSettings settings;
  EachSetting(form, settings, TSave{form});
  return settings;
}

TCalendarStyle TForm1::ReadStyle() {
  TCalendarStyle style = CollectSettings(*this).Style;
  style.Picture = Image1.Picture();
  style.DesktopColor = ShapeFondImage.BrushColor();
  return style;
}

std::string TForm1::SettingsPath() const { return SettingsFilePath(services_.Files, StartDirectory); }

void TForm1::LoadSettings() {
  TSettingsRecord record;
  try {
    if (!ReadSettingsFile(services_.Files, SettingsPath(), record)) {
      ApplyNoFileDefaults();
      return;
    }
  } catch (const TIoError&) {
    LastInstallDate = record.LastInstallDate;
    AlignHeldValuesWithControls();
    throw;
  }
  ApplySettings(*this, SettingsFromRecord(record, services_.Screen.PixelsPerInch()));
}

void TForm1::ApplyNoFileDefaults() {
  CalendarPosition = pcBottom;
  PicturePosition = pcCentre;
  for (int kind = 0; kind < FirstElementKindCount; ++kind) ElementRow(kind).Frame.SetItemIndex(fkNarrow);
  LastInstallDate = services_.Dates.DateToText(services_.Clock.Today());
}

// Nothing of a malformed file is applied, and the start-up stops before it would derive
// anything: the held values are brought in line with what the controls show.
void TForm1::AlignHeldValuesWithControls() {
  // The button that is down gives its tag to the held position of its group: group 1 is the
  // calendar's, any other the picture's.
  for (TSpeedButton* button : positionButtons_) {
    if (!button->Down()) continue;
    (button->GroupIndex() == 1 ? CalendarPosition : PicturePosition) = button->Tag();
  }
  // The qualifier is needed because the member WeekStartCode hides the function of the same name
  // inside the class.
  WeekStartCode = zorvel::WeekStartCode(Debutsemaine.ItemIndex());
}

void TForm1::FormClose() {
  if (InstallDone) LastInstallDate = services_.Dates.DateToText(services_.Clock.Today());
  WriteSettingsFile(services_.Files, SettingsPath(), CollectSettings(*this), services_.Screen.PixelsPerInch());
}

}  // namespace zorvel
