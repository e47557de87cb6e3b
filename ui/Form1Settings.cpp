/*
 * Moves the settings between the record and the main window's controls, in both directions.
 * LoadSettings parses the file and hands the record to ApplySettings; FormClose has
 * CollectSettings read the controls back and replaces the file with the result. StartDirectory
 * must be set before either, as the file's path is built from it. The positions, the font style
 * codes and the last install date are held in the form itself, beside the controls, and are saved
 * from there.
 */
#include "ui/Form1Settings.h"

#include "settings/IoError.h"
#include "settings/SettingsText.h"
#include "settings/TextTrim.h"

namespace zorvel {
namespace {

// The longest face name a font holds.
constexpr size_t kMaxFaceNameLength = 31;

// The order is that of the record's font slots: slot 0 is Panel3, slot 1 Panel1, slot 2 Panel2.
// Loading and saving both go through this list, so a font returns to the slot it came from.
std::array<TPanel*, FontPanelCount> FontPanels(TForm1& form) { return {&form.Panel3, &form.Panel1, &form.Panel2}; }

void ApplyPicture(TForm1& form, const std::string& fileName) {
  form.OpenPictureDialog1.SetFileName(TrimControls(fileName));
  // Without a name Image1 keeps what it shows. After a failed load the name is emptied too, which
  // is how RefreshIfDue recognises a saved picture that could not be read.
  if (form.OpenPictureDialog1.FileName().empty()) return;
  try {
    // Its data is read by the install at start or by the check after it.
    form.Image1.SetPicture(form.Services().Pictures.LoadPictureUnchecked(form.OpenPictureDialog1.FileName()));
  } catch (const std::exception&) {
    // A saved picture that is gone or unreadable is forgotten without a word.
    form.OpenPictureDialog1.SetFileName("");
  }
}

void ApplyFontStyle(TFont& font, int code) {
  // A code outside the range leaves the whole style as the panel had it. A code within it replaces
  // the whole style, underline and strikeout included, as no code stands for those.
  if (code < kStyleNone || code > kStyleBoldItalic) return;
  font.Bold = (code & kStyleBold) != 0;
  font.Italic = (code & kStyleItalic) != 0;
  font.Underline = false;
  font.StrikeOut = false;
}

void ApplyFonts(TForm1& form, const TSettingsRecord& record) {
  const int pixelsPerInch = form.Services().Screen.PixelsPerInch();
  auto panels = FontPanels(form);
  for (int i = 0; i < FontPanelCount; ++i) {
    // Starts from the panel's present font, so an empty face name or an unknown style code keeps
    // the panel's own, and the colour stays.
    TFont font = panels[i]->Font();
    // Trimmed again after the cut, which may end the name on a blank: the file written
    // at close must read back as the same name.
    std::string face = TrimControls(LeadingCharacters(TrimControls(record.FaceNames[i]), kMaxFaceNameLength));
    if (!face.empty()) font.Name = face;
    font.Height = FontHeightFromSize(record.FontSizes[i], pixelsPerInch);
    ApplyFontStyle(font, record.FontStyles[i]);
    panels[i]->SetFont(font);
  }
  // Kept for saving: FontStyleCode falls back on these when a font has a style that no code
  // describes.
  form.FontStyleCodes = record.FontStyles;
  for (TPanel* panel : panels) {
    TFont font = panel->Font();
    font.Charset = RUSSIAN_CHARSET_CODE;
    panel->SetFont(font);
    // The dialog gets the panel's finished font, so that it opens on what the panel shows.
    TFontDialog& dialog = form.FontDialogOf(*panel);
    dialog.SetCharset(RUSSIAN_CHARSET_CODE);
    dialog.SetFont(panel->Font());
  }
}

void ApplyElements(TForm1& form, const TSettingsRecord& record) {
  for (int kind = 0; kind < ElementKindCount; ++kind) {
    TElementRow row = form.ElementRow(kind);
    // Three colours per kind, in the order text, background, frame: kind 2 uses entries 6, 7 and
    // 8.
    row.TextColor.SetBrushColor(record.Colors[3 * kind]);
    row.BackColor.SetBrushColor(record.Colors[3 * kind + 1]);
    row.FrameColor.SetBrushColor(record.Colors[3 * kind + 2]);
  }
  // A second pass, so every row has its colours before the first frame or transparency changes.
  // Two values per kind: kind 2 uses entries 4 and 5.
  for (int kind = 0; kind < ElementKindCount; ++kind) {
    TElementRow row = form.ElementRow(kind);
    row.Frame.SetItemIndex(record.FramesAndTransparencies[2 * kind]);
    row.Transparency.SetValue(record.FramesAndTransparencies[2 * kind + 1]);
  }
}

// The code is taken as it stands, even out of range; only a button with that tag moves.
void ApplyPosition(TForm1& form, int group, int code) {
  (group == 1 ? form.CalendarPosition : form.PicturePosition) = code;
  // Without a matching button the pad stays as it was, yet the form holds the code, and
  // CollectSettings saves that code rather than the button's tag.
  for (TSpeedButton* button : form.PositionButtons()) {
    if (button->GroupIndex() == group && button->Tag() == code) PressInGroup(*button, form.PositionButtons());
  }
}

// 1 ticks, 0 unticks, anything else leaves the box alone.
void ApplyTick(TCheckBox& box, int value) {
  if (value == 0 || value == 1) box.SetChecked(value == 1);
}

// Each value set here has its counterpart in CollectSettings. A setting added to only one of the
// two would not survive a load followed by a save.
void ApplyGeneral(TForm1& form, const std::array<int, GeneralSettingCount>& general) {
  ApplyPosition(form, 1, general[gsCalendarPosition]);
  ApplyPosition(form, 2, general[gsPicturePosition]);
  form.Sens.SetItemIndex(general[gsSens]);
  form.semaine.SetItemIndex(general[gsSemaine]);
  form.SpinEdit1.SetValue(general[gsSpinEdit1]);
  form.SpinEdit2.SetValue(general[gsSpinEdit2]);
  form.joursemaine.SetItemIndex(general[gsJoursemaine]);
  form.Debutsemaine.SetItemIndex(general[gsDebutsemaine]);
  form.Arrange_Image.SetItemIndex(general[gsArrangeImage]);
  form.Libellemois.SetItemIndex(general[gsLibellemois]);
  ApplyTick(form.AfficheSemaine, general[gsAfficheSemaine]);
  ApplyTick(form.afficheannee, general[gsAfficheannee]);
  form.MMGauche.SetValue(general[gsMMGauche]);
  form.MMDroite.SetValue(general[gsMMDroite]);
  form.MMHaut.SetValue(general[gsMMHaut]);
  form.MMBas.SetValue(general[gsMMBas]);
}

}  // namespace

int FontStyleCode(const TFont& font, int previous) {
  // An underlined bold font with a previous code of kStyleItalic therefore stays kStyleItalic;
  // without the underline it gives kStyleBold.
  if (font.Underline || font.StrikeOut) return previous;
  return (font.Bold ? kStyleBold : 0) | (font.Italic ? kStyleItalic : 0);
}

void ApplySettings(TForm1& form, const TSettingsRecord& record) {
  ApplyPicture(form, record.PictureFile);
  ApplyFonts(form, record);
  ApplyElements(form, record);
  ApplyGeneral(form, record.General);
  // Unlike ApplyTick, any value other than 1 unticks these two boxes.
  form.CheckBox1.SetChecked(record.AutoRun[0] == 1);
  form.CheckBox2.SetChecked(record.AutoRun[1] == 1);
}

TSettingsRecord CollectSettings(TForm1& form) {
  TSettingsRecord record;
  auto& g = record.General;
  g[gsSens] = form.Sens.ItemIndex();
  g[gsCalendarPosition] = form.CalendarPosition;
  g[gsPicturePosition] = form.PicturePosition;
  g[gsSemaine] = form.semaine.ItemIndex();
  g[gsSpinEdit1] = form.SpinEdit1.Value();
  g[gsSpinEdit2] = form.SpinEdit2.Value();
  g[gsJoursemaine] = form.joursemaine.ItemIndex();
  g[gsDebutsemaine] = form.Debutsemaine.ItemIndex();
  g[gsArrangeImage] = form.Arrange_Image.ItemIndex();
  g[gsLibellemois] = form.Libellemois.ItemIndex();
  g[gsAfficheSemaine] = form.AfficheSemaine.Checked() ? 1 : 0;
  g[gsAfficheannee] = form.afficheannee.Checked() ? 1 : 0;
  g[gsMMGauche] = form.MMGauche.Value();
  g[gsMMDroite] = form.MMDroite.Value();
  g[gsMMHaut] = form.MMHaut.Value();
  g[gsMMBas] = form.MMBas.Value();
  record.PictureFile = form.OpenPictureDialog1.FileName();
  const int pixelsPerInch = form.Services().Screen.PixelsPerInch();
  auto panels = FontPanels(form);
  for (int i = 0; i < FontPanelCount; ++i) {
    const TFont& font = panels[i]->Font();
    record.FaceNames[i] = font.Name;
    // The record holds sizes and the font holds heights, so this undoes the conversion in
    // ApplyFonts, at the screen's current resolution.
    record.FontSizes[i] = FontSizeFromHeight(font.Height, pixelsPerInch);
    record.FontStyles[i] = FontStyleCode(font, form.FontStyleCodes[i]);
  }
  for (int kind = 0; kind < ElementKindCount; ++kind) {
    TElementRow row = form.ElementRow(kind);
    record.Colors[3 * kind] = row.TextColor.BrushColor();
    record.Colors[3 * kind + 1] = row.BackColor.BrushColor();
    record.Colors[3 * kind + 2] = row.FrameColor.BrushColor();
    record.FramesAndTransparencies[2 * kind] = row.Frame.ItemIndex();
    record.FramesAndTransparencies[2 * kind + 1] = row.Transparency.Value();
  }
  // Copied as it stands; a caller that wants a new date saved must set it in the form first.
  record.LastInstallDate = form.LastInstallDate;
  record.AutoRun = {form.CheckBox1.Checked() ? 1 : 0, form.CheckBox2.Checked() ? 1 : 0};
  return record;
}

std::string TForm1::SettingsPath() const { return services_.Files.JoinPath(StartDirectory, kSettingsFileName); }

void TForm1::LoadSettings() {
  TSettingsRecord record;
  try {
    // A file that opens but cannot be read fails as a malformed one does.
    std::optional<std::string> bytes = services_.Files.ReadWholeFile(SettingsPath());
    // A missing file is no error: the defaults are applied and the start goes on.
    if (!bytes) {
      ApplyNoFileDefaults();
      return;
    }
    ReadSettingsText(*bytes, record);
  } catch (const TIoError&) {
    // The record is declared outside the try so that the date can be taken from it here, with
    // whatever the reader had stored before it failed. The error then goes on to the caller.
    LastInstallDate = record.LastInstallDate;
    AlignHeldValuesWithControls();
    throw;
  }
  LastInstallDate = record.LastInstallDate;
  ApplySettings(*this, record);
}

// Sets just the positions, the frames and the date; the other controls keep the values they
// already have.
void TForm1::ApplyNoFileDefaults() {
  CalendarPosition = pcBottom;
  PicturePosition = pcCentre;
  for (int kind = 0; kind < ElementKindCount; ++kind) ElementRow(kind).Frame.SetItemIndex(fkNarrow);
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
  // Must come before CollectSettings, which copies the date into the record. Without an install
  // the date loaded earlier is written back unchanged.
  if (InstallDone) LastInstallDate = services_.Dates.DateToText(services_.Clock.Today());
  services_.Files.ReplaceFile(SettingsPath(), WriteSettingsText(CollectSettings(*this)));
}

}  // namespace zorvel
