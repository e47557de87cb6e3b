#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calendars/CalendarSource.h"
#include "render/CalendarStyle.h"
#include "settings/SettingsLimits.h"
#include "settings/SettingsRecord.h"
#include "ui/ColorBoxes.h"
#include "ui/Form1Services.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/Image.h"
#include "ui/controls/MenuItem.h"
#include "ui/controls/Panel.h"
#include "ui/controls/RadioGroup.h"
#include "ui/controls/Shape.h"
#include "ui/controls/SpeedButton.h"
#include "ui/controls/SpinEdit.h"
#include "ui/controls/Timer.h"
#include "ui/dialogs/DialogComponents.h"

namespace zorvel {

// The controls of one element class's row.
struct TElementRow {
  TShape& TextColor;
  TShape& BackColor;
  TComboBox& Frame;
  TSpinEdit& Transparency;
  TShape& FrameColor;
};

// The main window: its controls are the one live store of every setting, and its
// handlers carry the behaviour. No native widget lives here; a platform view mirrors
// the controls and calls the handlers.
class TForm1 {
 public:
  explicit TForm1(TForm1Services services);
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Radio groups.
  TRadioGroup Sens{"Sens", kOrientationItems, orVertical};
  TRadioGroup semaine{"semaine", kWeeksPerLineItems, 0};
  TRadioGroup joursemaine{"joursemaine", kDayNameFormItems, dnFull};
  TRadioGroup Libellemois{"Libellemois", kMonthNameFormItems, mnFull};
  TRadioGroup Debutsemaine{"Debutsemaine", kWeekStartItems, wsMonday};
  TRadioGroup Arrange_Image{"Arrange_Image", kPictureArrangementItems, paStretch};

  // Gaps, margins, display extras, automatic run.
  TSpinEdit SpinEdit1{"SpinEdit1", kGapRange.Min, kGapRange.Max, 1};
  TSpinEdit SpinEdit2{"SpinEdit2", kGapRange.Min, kGapRange.Max, 1};
  TCheckBox AfficheSemaine{"AfficheSemaine", false};
  TCheckBox afficheannee{"afficheannee", true};
  TCheckBox CheckBox1{"CheckBox1", false};
  TCheckBox CheckBox2{"CheckBox2", false};
  TSpinEdit MMGauche{"MMGauche", kMarginRange.Min, kMarginRange.Max, 10};
  TSpinEdit MMHaut{"MMHaut", kMarginRange.Min, kMarginRange.Max, 20};
  TSpinEdit MMDroite{"MMDroite", kMarginRange.Min, kMarginRange.Max, 10};
  TSpinEdit MMBas{"MMBas", kMarginRange.Min, kMarginRange.Max, 10};

  // Element rows, in TElementKind order.
  TShape ShapeJourFonte, ShapeJourFond, ShapeCadreJour;
  TShape ShapePoliceJourEnCours, ShapeFondJourEnCours, ShapeCadreAujourdhui;
  TShape ShapePoliceNoSemaine, ShapeFondNoSemaine, ShapeCadreNoSemaine;
  TShape ShapePoliceWeekEnd, ShapeFondWeekEnd, ShapeCadreWeeKend;
  TShape ShapeCouleurPolice, ShapeSemaineFond, ShapeCadreSemaine;
  TShape ShapeFonteMois, ShapeMoisFond, ShapeCadreMois;
  TComboBox EncadreJour{"EncadreJour", kFrameKindItems}, EncadreJourEnCours{"EncadreJourEnCours", kFrameKindItems},
      EncadreNoSemaine{"EncadreNoSemaine", kFrameKindItems}, Encadre_WeekEnd{"Encadre_WeekEnd", kFrameKindItems},
      EnCadreSemaine{"EnCadreSemaine", kFrameKindItems}, EnCadreMois{"EnCadreMois", kFrameKindItems};
  TSpinEdit Trans_Jour, Trans_JourEnCours, Trans_NoSemaine, Trans_WeekEnd, Trans_Semaine, Trans_Mois;

  // Eyedropper pictures beside the text and background boxes.
  TImage ImagePipetteJour{"ImagePipetteJour", true}, Image4{"Image4", true};
  TImage Image8{"Image8", true}, Image9{"Image9", true};
  TImage Image10{"Image10", true}, Image11{"Image11", true};
  TImage Image12{"Image12", true}, Image13{"Image13", true};
  TImage ImagePipetteFonte{"ImagePipetteFonte", true}, Image3{"Image3", true};
  TImage Image5{"Image5", true}, Image6{"Image6", true};

  // Font panels: dates, weekday names, month.
  TPanel Panel3, Panel1, Panel2;

  // Desktop colour and background picture.
  TShape ShapeFondImage{"ShapeFondImage", RGBColor(70, 136, 136)};
  TImage Image1{"Image1", false};

  // Calendar pad (group 1) and picture pad (group 2); the Tag is the position code.
  TSpeedButton MMPos0{"MMPos0", 1, pcCentre}, MMPos1{"MMPos1", 1, pcTopLeft}, SpeedButton2{"SpeedButton2", 1, pcTop},
      MMPos2{"MMPos2", 1, pcTopRight}, SpeedButton4{"SpeedButton4", 1, pcRight}, MMPos3{"MMPos3", 1, pcBottomRight},
      SpeedButton3{"SpeedButton3", 1, pcBottom, true}, MMPos4{"MMPos4", 1, pcBottomLeft},
      SpeedButton5{"SpeedButton5", 1, pcLeft};
  TSpeedButton SB0{"SB0", 2, pcCentre, true}, SB1{"SB1", 2, pcTopLeft}, SpeedButton7{"SpeedButton7", 2, pcTop},
      SB2{"SB2", 2, pcTopRight}, SpeedButton9{"SpeedButton9", 2, pcRight}, SB3{"SB3", 2, pcBottomRight},
      SpeedButton8{"SpeedButton8", 2, pcBottom}, SB4{"SB4", 2, pcBottomLeft}, SB5{"SB5", 2, pcLeft};

  // Non-visual parts.
  TColorDialog ChoixDesCouleurs;
  TFontDialog ChoixFonteJour, ChoixFonteNomSemaine, ChoixFonteMois;
  TOpenPictureDialog OpenPictureDialog1;
  TTimer Timer1{"Timer1"};  // its enabled state is the eyedropper flag

  // "Обновлять календарь каждый день": ticked while the system's scheduler holds the
  // daily refresh of this start directory.
  TMenuItem N2{"N2"};

  // Values held beside the controls.
  int CalendarPosition = pcBottom;
  int PicturePosition = pcCentre;
  int WeekStartCode = 1;
  bool InstallDone = false;
  std::string StartDirectory;
  std::string LastInstallDate;
  // The style codes read from the file, written back for a font style that has none.
  std::array<int, FontPanelCount> FontStyleCodes{};
  // The calendars the install reads and the calendars dialog edits, and the settings
  // file's lines after the tenth.
  TCalendarChoice Calendars;
  std::vector<std::string> LaterLines;
  // The events class and the agenda, which have no controls on this window.
  TElementStyle EventStyle = DefaultCalendarStyle().Elements[ekEvenement];
  TAgendaStyle Agenda;
  // How each source fared in this run's last install, and the sources it read.
  TSourceStates SourceStates;
  std::vector<TCalendarSource> SourcesRead;
  // Set once the window has been created: a close then ends the program instead of
  // only hiding the window.
  bool IsMainForm = false;

  // Lifecycle.
  void FormCreate();
  void FormClose();
  void FormCanResize();
  void Close();

  // Commands.
  void SpeedButton1Click();
  void SpeedButton6Click();
  void BitBtn1Click();
  void N1Click();
  void N2Click();
  // "Календари…": the dialog edits a copy; OK keeps it for the next install.
  void N3Click();
  // "Предварительный просмотр": the wallpaper as an install would make it now.
  void N4Click();
  // How a source fared in this run's last install that read it; empty when none did.
  TSourceState SourceStateOf(const TCalendarSource& source) const;

 private:
  void InstallCalendar(bool tellOfSources);
  void ReportSourcesNeverRead();

 public:
  // The daily refresh's menu item as the system has it; asked when the window is first
  // shown, so that a start that installs and ends never asks the scheduler.
  void ReadDailyRefreshState();
  // The handler a command button of the table runs ("SpeedButton1", "SpeedButton6",
  // "BitBtn1"); empty for any other name.
  std::function<void()> CommandOf(std::string_view button);

  // Settings of the calendar.
  void MMPos1Click(TSpeedButton& sender);
  void DebutsemaineClick();
  void semaineClick();
  void SensClick();
  // A click on a position button as the toolkit delivers it: pressed, then the handler.
  void ClickPositionButton(TSpeedButton& button);

  // Colours.
  void ColorBoxMouseDown(TShape& box);
  void PipetteMouseDown(TImage& picture);
  void PipetteMouseMove(TImage& picture);
  void PipetteMouseUp(TImage& picture);
  // The mouse left a pressed eyedropper without its release: the sampling ends as a
  // release would, unless the release itself let the mouse go.
  void PipetteMouseLost(TImage& picture, TMouseLoss how);
  TColor CouleurPixelEcran(int x, int y);

  // Fonts.
  void FontPanelMouseDown(TPanel& panel);

  // The style snapshot the install command draws.
  TCalendarStyle ReadStyle();

  TElementRow ElementRow(int kind);
  const std::vector<TSpeedButton*>& PositionButtons() { return positionButtons_; }
  const std::vector<TPipette>& Pipettes() { return colorBoxes_.Pipettes(); }
  bool IsPipette(const TImage& picture) const { return colorBoxes_.IsPipette(picture); }
  TPanel* CaptionPanelOf(const TShape& box) { return colorBoxes_.CaptionPanelOf(box); }
  TColorBoxes& ColorBoxes() { return colorBoxes_; }
  TFontDialog& FontDialogOf(const TPanel& panel);
  std::string SettingsPath() const;
  TForm1Services& Services() { return services_; }

 private:
  void LoadSettings();
  void ApplyNoFileDefaults();
  void AlignHeldValuesWithControls();
  void RunAutomaticInstallIfDue();
  bool ForgetSavedPictureIfDamaged();

  TForm1Services services_;
  std::vector<TSpeedButton*> positionButtons_;
  TColorBoxes colorBoxes_;
};

}  // namespace zorvel
