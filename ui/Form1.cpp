/*
 * Runs the main window: it starts up from the saved settings, installs the calendar on demand or
 * when a new one is due, and keeps the options in step with their controls. FormCreate loads the
 * settings before the automatic install, which draws on them, and reads the saved picture through
 * at the end. Both kinds of install go through InstallCalendar, which records each source's
 * outcome for the later report and for SourceStateOf. The calendars dialog changes only the
 * choices the next install will use. Closing goes through Close, which saves before the window
 * ends or hides.
 */
#include "ui/Form1.h"

#include <stdexcept>

#include "settings/AutoRun.h"

namespace zorvel {
namespace {

// Built on the first call and kept, so the constructor's many lookups share one style and the
// references handed out stay valid.
const TCalendarStyle& Design() {
  static const TCalendarStyle style = DefaultCalendarStyle();
  return style;
}

// These four index Elements directly, so kind must be one of the ek constants.
TColor DesignText(int kind) { return Design().Elements[kind].TextColor; }
TColor DesignBack(int kind) { return Design().Elements[kind].BackColor; }
TColor DesignFrame(int kind) { return Design().Elements[kind].FrameColor; }
int DesignTransparency(int kind) { return Design().Elements[kind].Transparency; }

}  // namespace

// The controls start on the default style. The dialog components read the services parameter
// before it is moved into services_, and colorBoxes_ then uses services_. Members are built in the
// order the class declares them, whatever the order here, so moving a declaration can change this
// sequence. Of the eyedroppers, only those for the week-day names and the months have a panel
// whose caption follows the colour. The frame colour boxes have no eyedropper.
TForm1::TForm1(TForm1Services services)
    : ShapeJourFonte("ShapeJourFonte", DesignText(ekJour)),
      ShapeJourFond("ShapeJourFond", DesignBack(ekJour)),
      ShapeCadreJour("ShapeCadreJour", DesignFrame(ekJour)),
      ShapePoliceJourEnCours("ShapePoliceJourEnCours", DesignText(ekJourEnCours)),
      ShapeFondJourEnCours("ShapeFondJourEnCours", DesignBack(ekJourEnCours)),
      ShapeCadreAujourdhui("ShapeCadreAujourdhui", DesignFrame(ekJourEnCours)),
      ShapePoliceNoSemaine("ShapePoliceNoSemaine", DesignText(ekNoSemaine)),
      ShapeFondNoSemaine("ShapeFondNoSemaine", DesignBack(ekNoSemaine)),
      ShapeCadreNoSemaine("ShapeCadreNoSemaine", DesignFrame(ekNoSemaine)),
      ShapePoliceWeekEnd("ShapePoliceWeekEnd", DesignText(ekWeekEnd)),
      ShapeFondWeekEnd("ShapeFondWeekEnd", DesignBack(ekWeekEnd)),
      ShapeCadreWeeKend("ShapeCadreWeeKend", DesignFrame(ekWeekEnd)),
      ShapeCouleurPolice("ShapeCouleurPolice", DesignText(ekSemaine)),
      ShapeSemaineFond("ShapeSemaineFond", DesignBack(ekSemaine)),
      ShapeCadreSemaine("ShapeCadreSemaine", DesignFrame(ekSemaine)),
      ShapeFonteMois("ShapeFonteMois", DesignText(ekMois)),
      ShapeMoisFond("ShapeMoisFond", DesignBack(ekMois)),
      ShapeCadreMois("ShapeCadreMois", DesignFrame(ekMois)),
      Trans_Jour("Trans_Jour", kTransparencyRange.Min, kTransparencyRange.Max, DesignTransparency(ekJour)),
      Trans_JourEnCours("Trans_JourEnCours", kTransparencyRange.Min, kTransparencyRange.Max,
                        DesignTransparency(ekJourEnCours)),
      Trans_NoSemaine("Trans_NoSemaine", kTransparencyRange.Min, kTransparencyRange.Max,
                      DesignTransparency(ekNoSemaine)),
      Trans_WeekEnd("Trans_WeekEnd", kTransparencyRange.Min, kTransparencyRange.Max, DesignTransparency(ekWeekEnd)),
      Trans_Semaine("Trans_Semaine", kTransparencyRange.Min, kTransparencyRange.Max, DesignTransparency(ekSemaine)),
      Trans_Mois("Trans_Mois", kTransparencyRange.Min, kTransparencyRange.Max, DesignTransparency(ekMois)),
      Panel3("Panel3", Design().DateFont),
      Panel1("Panel1", Design().DayNameFont),
      Panel2("Panel2", Design().MonthFont),
      ChoixDesCouleurs("ChoixDesCouleurs", services.ColorDialog),
      ChoixFonteJour("ChoixFonteJour", services.FontDialog),
      ChoixFonteNomSemaine("ChoixFonteNomSemaine", services.FontDialog),
      ChoixFonteMois("ChoixFonteMois", services.FontDialog),
      OpenPictureDialog1("OpenPictureDialog1", services.PictureDialog),
      services_(std::move(services)),
      positionButtons_{&MMPos0,       &MMPos1,       &SpeedButton2, &MMPos2,       &SpeedButton4, &MMPos3,
                       &SpeedButton3, &MMPos4,       &SpeedButton5, &SB0,          &SB1,          &SpeedButton7,
                       &SB2,          &SpeedButton9, &SB3,          &SpeedButton8, &SB4,          &SB5},
      colorBoxes_(ChoixDesCouleurs, services_.Screen, Timer1,
                  {{ImagePipetteJour, ShapeJourFonte, nullptr},
                   {Image4, ShapeJourFond, nullptr},
                   {Image8, ShapePoliceJourEnCours, nullptr},
                   {Image9, ShapeFondJourEnCours, nullptr},
                   {Image10, ShapePoliceNoSemaine, nullptr},
                   {Image11, ShapeFondNoSemaine, nullptr},
                   {Image12, ShapePoliceWeekEnd, nullptr},
                   {Image13, ShapeFondWeekEnd, nullptr},
                   {ImagePipetteFonte, ShapeCouleurPolice, &Panel1},
                   {Image3, ShapeSemaineFond, nullptr},
                   {Image5, ShapeFonteMois, &Panel2},
                   {Image6, ShapeMoisFond, nullptr}}) {
  // The handlers hold this, as positionButtons_ holds addresses of the form's own buttons, so the
  // form must stay where it was built.
  Sens.OnClick = [this] { SensClick(); };
  semaine.OnClick = [this] { semaineClick(); };
  Debutsemaine.OnClick = [this] { DebutsemaineClick(); };
}

void TForm1::FormCreate() {
  StartDirectory = services_.Files.CurrentDirectory();
  ShapeFondImage.SetBrushColor(services_.Desktop.GetDesktopColor());
  try {
    LoadSettings();
    // Taken again after loading, since the install below uses the code and not the box. The
    // zorvel:: is needed because the member of the same name hides the function.
    WeekStartCode = zorvel::WeekStartCode(Debutsemaine.ItemIndex());
    RunAutomaticInstallIfDue();
  } catch (const std::exception&) {
    // The picture is checked on the failing path too. The check handles its own exceptions, so the
    // throw below still passes on the original error.
    ForgetSavedPictureIfDamaged();
    throw;
  }
  ForgetSavedPictureIfDamaged();
}

// Does nothing unless the option is ticked and the last install date makes a new one due today.
void TForm1::RunAutomaticInstallIfDue() {
  if (!CheckBox1.Checked()) return;
  if (!IsAutoInstallDue(services_.Dates, LastInstallDate, services_.Clock.Today())) return;
  try {
    InstallCalendar(false);
  } catch (const std::exception&) {
    // This install is the first to read the saved picture through. When that is what
    // failed, the picture goes as an unreadable one does at load, and the install runs
    // again without it.
    if (!ForgetSavedPictureIfDamaged()) throw;
    // Tried once more at most: an error from this second run goes to the caller.
    InstallCalendar(false);
  }
}

// The saved picture was loaded with its data unread; by the end of the start it is read
// through, or forgotten without a word.
bool TForm1::ForgetSavedPictureIfDamaged() {
  // True means that a picture was dropped just now; having none counts as false, so the caller
  // above does not repeat an install that failed for another reason.
  if (Image1.Picture() == nullptr) return false;
  try {
    Image1.Picture()->Check();
    return false;
  } catch (const std::exception&) {
    Image1.SetPicture(nullptr);
    // The path goes with the picture, or the dialog would still name the file just given up.
    OpenPictureDialog1.SetFileName("");
    return true;
  }
}

void TForm1::FormCanResize() {
  // InstallDone is set only after an install has succeeded, so a window whose install failed stays
  // open for the user.
  if (InstallDone && CheckBox2.Checked()) Close();
}

// Saves first, then ends the program if this is the main form; otherwise it only hides the window,
// and the form keeps its state.
void TForm1::Close() {
  // A settings file that cannot be written is reported, but never keeps the user from
  // ending the program.
  try {
    FormClose();
  } catch (const std::exception& error) {
    ShowErrorBox(services_.Errors, error);
  }
  if (IsMainForm) {
    services_.Host.Terminate();
  } else {
    services_.Host.Hide();
  }
}

void TForm1::SpeedButton1Click() { InstallCalendar(true); }

// An automatic install tells nothing of its sources: nobody may be there to close a box.
void TForm1::InstallCalendar(bool tellOfSources) {
  // Copied before the install so that states and sources pair up by index even after the user
  // edits Calendars.
  SourcesRead = Calendars.Sources;
  SourceStates = services_.Install(ReadStyle(), WeekStartCode, services_.Clock.Today(), Calendars);
  // Reached only if Install did not throw. The report comes before Close, so the user sees it
  // while the program is still running.
  InstallDone = true;
  if (tellOfSources) ReportSourcesNeverRead();
  if (CheckBox2.Checked()) Close();
}

// The calendar is installed all the same; a source that failed and has no kept copy
// either is missing from it, which the user who clicked should know.
void TForm1::ReportSourcesNeverRead() {
  std::string text;
  // Stops at the shorter of the two lists, so a source without a state is passed over.
  for (size_t i = 0; i < SourceStates.size() && i < SourcesRead.size(); ++i) {
    const TSourceState& state = SourceStates[i];
    // A source is named only when it has an error and was never read. One that failed today but
    // has a LastRead of "01.01.2027 10:15" is skipped, because its kept copy is in the calendar.
    if (state.Error.empty() || !state.LastRead.empty()) continue;
    if (!text.empty()) text += "\r\n";
    // The location is already system text and must not be converted again; the wording and the
    // error are UTF-8 and must be.
    text += services_.Utf8ToSystem("Календарь «") + SourcesRead[i].Location +
            services_.Utf8ToSystem("» не прочитан: " + state.Error);
  }
  if (!text.empty()) ShowErrorBox(services_.Errors, text);
}

// Looks the source up by equality, not by its place in the list, so reordering does no harm. One
// added or changed since the last install matches nothing and gets an empty state.
TSourceState TForm1::SourceStateOf(const TCalendarSource& source) const {
  for (size_t i = 0; i < SourcesRead.size() && i < SourceStates.size(); ++i) {
    if (SourcesRead[i] == source) return SourceStates[i];
  }
  return {};
}

void TForm1::SpeedButton6Click() {
  if (!OpenPictureDialog1.Execute()) return;
  // The chosen path stays even when the picture cannot be read: the next start tries it
  // again and forgets it then.
  Image1.SetPicture(services_.Pictures.LoadPicture(OpenPictureDialog1.FileName()));
}

void TForm1::BitBtn1Click() { Close(); }

void TForm1::N1Click() { services_.About.ShowModal(); }

void TForm1::N3Click() {
  // The window works on a copy, so a cancel leaves all three members as they were. Nothing is
  // installed here.
  TCalendarsSettings chosen{Calendars, EventStyle, Agenda};
  if (!services_.CalendarsWindow.ShowModal(chosen)) return;
  Calendars = std::move(chosen.Calendars);
  EventStyle = chosen.EventStyle;
  Agenda = chosen.Agenda;
}

void TForm1::N4Click() {
  // The preview is optional; without one the click does nothing.
  if (services_.Preview != nullptr) services_.Preview->Show();
}

// Gives an empty function for any other name. Test the result before calling it, since calling an
// empty std::function throws.
std::function<void()> TForm1::CommandOf(std::string_view button) {
  if (button == "SpeedButton1") return [this] { SpeedButton1Click(); };
  if (button == "SpeedButton6") return [this] { SpeedButton6Click(); };
  if (button == "BitBtn1") return [this] { BitBtn1Click(); };
  return {};
}

void TForm1::ClickPositionButton(TSpeedButton& button) {
  PressInGroup(button, positionButtons_);
  MMPos1Click(button);
}

void TForm1::MMPos1Click(TSpeedButton& sender) {
  // The cast lets one comparison reject both ends: a tag of -1 becomes a huge unsigned number and
  // is ignored like one above pcLeft. That relies on pcLeft being the highest position code.
  if (static_cast<unsigned>(sender.Tag()) > pcLeft) return;
  // The group tells which position the button sets: 1 the calendar's, 2 the picture's. Other
  // groups change nothing.
  if (sender.GroupIndex() == 1) CalendarPosition = sender.Tag();
  if (sender.GroupIndex() == 2) PicturePosition = sender.Tag();
}

void TForm1::DebutsemaineClick() { WeekStartCode = zorvel::WeekStartCode(Debutsemaine.ItemIndex()); }

// Choice 1 rules out AfficheSemaine, so it is unticked and disabled. Going back only enables it
// again; the earlier tick is not restored.
void TForm1::semaineClick() {
  if (semaine.ItemIndex() == 1) {
    AfficheSemaine.SetChecked(false);
    AfficheSemaine.SetEnabled(false);
  } else {
    AfficheSemaine.SetEnabled(true);
  }
}

void TForm1::SensClick() {
  // Unticks only; whether the box is enabled is left to semaineClick.
  if (semaine.ItemIndex() == 1 && Sens.ItemIndex() == orVertical) AfficheSemaine.SetChecked(false);
}

// Gathers one element's controls so that callers can treat all kinds alike. The order is the same
// in each row: text colour, background, framing, transparency, frame colour. Three of the five are
// shapes, so two swapped by mistake would still compile and mix up the colours.
TElementRow TForm1::ElementRow(int kind) {
  switch (kind) {
    case ekJour:
      return {ShapeJourFonte, ShapeJourFond, EncadreJour, Trans_Jour, ShapeCadreJour};
    case ekJourEnCours:
      return {ShapePoliceJourEnCours, ShapeFondJourEnCours, EncadreJourEnCours, Trans_JourEnCours,
              ShapeCadreAujourdhui};
    case ekNoSemaine:
      return {ShapePoliceNoSemaine, ShapeFondNoSemaine, EncadreNoSemaine, Trans_NoSemaine, ShapeCadreNoSemaine};
    case ekWeekEnd:
      return {ShapePoliceWeekEnd, ShapeFondWeekEnd, Encadre_WeekEnd, Trans_WeekEnd, ShapeCadreWeeKend};
    case ekSemaine:
      return {ShapeCouleurPolice, ShapeSemaineFond, EnCadreSemaine, Trans_Semaine, ShapeCadreSemaine};
    case ekMois:
      return {ShapeFonteMois, ShapeMoisFond, EnCadreMois, Trans_Mois, ShapeCadreMois};
  }
  throw std::out_of_range("element kind");
}

}  // namespace zorvel
