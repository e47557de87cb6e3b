/*
 * Appends the main window's desktop colour box, picture preview and command buttons, and
 * separately its menu, dialogs and timer. The visible controls carry pixel places, while the
 * non-visual ones pass an empty place and are tied together by parent name where needed. The
 * starting desktop colour is read from the default calendar style; the other settings are fixed
 * here.
 */
#include "render/CalendarStyle.h"
#include "ui/table/ControlPictures.h"
#include "ui/table/ControlTableBuild.h"

namespace zorvel::table {
namespace {

void AddDesktopColour(std::vector<TControlSpec>& controls, TColor design) {
  TControlSpec& label = Add(controls, TControlKind::Label, "Label13", {136, 248, 126, 13});
  label.Caption = "Цвет рабочего стола";
  label.Font = MainFont("MS Sans Serif", -12, true);

  // Appended before the box so that the box is painted over it. The box covers 268 to 324 across
  // and 244 to 267 down, the shadow reaches 328 and 271, so a strip 4 pixels wide shows on the
  // right and below.
  TControlSpec& shadow = Add(controls, TControlKind::Shape, "Shape17", {273, 250, 55, 21});
  shadow.Pen = TPenKind::Clear;
  shadow.BrushColor = clBtnShadow;

  TControlSpec& box = Add(controls, TControlKind::Shape, "ShapeFondImage", {268, 244, 56, 23});
  box.BrushColor = design;
  box.Cursor = TCursorKind::HandPoint;
}

void AddPreview(std::vector<TControlSpec>& controls) {
  TControlSpec& choose = Add(controls, TControlKind::SpeedButton, "SpeedButton6", {592, 247, 154, 26});
  choose.Caption = "Изображение";
  choose.Font = MainFont("Times New Roman", -17, true, clRed);
  choose.Picture = kGlyphPicture;

  TControlSpec& label = Add(controls, TControlKind::Label, "Label16", {592, 275, 52, 13});
  label.Caption = "просмотр:";
  label.Font = MainFont("MS Sans Serif", -12);

  // The image inside is placed relative to this panel and is one pixel smaller on each side (154
  // by 128 in 156 by 130), which leaves the lowered bevel visible. Resize the two together.
  TControlSpec& frame = Add(controls, TControlKind::Panel, "Panel9", {592, 293, 156, 130});
  frame.BevelOuter = TBevelCut::Lowered;

  // Empty until a picture is chosen; stretched without keeping proportions.
  Add(controls, TControlKind::Image, "Image1", {1, 1, 154, 128}, "Panel9").Stretch = true;
}

void AddCommands(std::vector<TControlSpec>& controls) {
  // A speed button has no window of its own and never takes the keyboard focus, unlike the BitBtn
  // used for the exit command.
  TControlSpec& install = Add(controls, TControlKind::SpeedButton, "SpeedButton1", {593, 434, 154, 26});
  install.Caption = "Установить";
  install.Font = MainFont("Times New Roman", -17, true, clBlue);
  install.Picture = kGlyphInstall;

  TControlSpec& exit = Add(controls, TControlKind::BitBtn, "BitBtn1", {624, 568, 124, 26});
  exit.Caption = "Выход";
  exit.Font = MainFont("Times New Roman", -21, true, clNavy);
  exit.Picture = kGlyphExit;
  exit.Cursor = TCursorKind::HandPoint;
}

}  // namespace

void AddPictureAndCommands(std::vector<TControlSpec>& controls) {
  AddDesktopColour(controls, DefaultCalendarStyle().DesktopColor);
  AddPreview(controls);
  AddCommands(controls);
}

void AddNonVisual(std::vector<TControlSpec>& controls) {
  Add(controls, TControlKind::MainMenu, "MainMenu1", {});
  Add(controls, TControlKind::MenuItem, "N1", {}, "MainMenu1").Caption = "О программе";
  // The one menu item that can carry a check mark; the others are plain commands.
  TControlSpec& daily = Add(controls, TControlKind::MenuItem, "N2", {}, "MainMenu1");
  daily.Caption = "Обновлять календарь каждый день";
  daily.Checkable = true;
  // Appended ahead of N3, so the numbers in the names do not give the order of the items.
  Add(controls, TControlKind::MenuItem, "N4", {}, "MainMenu1").Caption = "Предварительный просмотр";
  Add(controls, TControlKind::MenuItem, "N3", {}, "MainMenu1").Caption = "Календари…";

  TControlSpec& picture = Add(controls, TControlKind::OpenPictureDialog, "OpenPictureDialog1", {});
  // The first entry joins the patterns of all the entries after it. A new format needs both its
  // own entry and its pattern in the joined one, or it stays hidden under the first filter.
  picture.Filters = {
      {"Все изображения", "*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff"},
      {"Изображение JPEG", "*.jpg"},
      {"Изображение JPEG", "*.jpeg"},
      {"Точечный рисунок", "*.bmp"},
      {"Значок", "*.ico"},
      {"Расширенный метафайл", "*.emf"},
      {"Метафайл", "*.wmf"},
      {"Изображение PNG", "*.png"},
      {"Изображение GIF", "*.gif"},
      {"Изображение WebP", "*.webp"},
      {"Изображение TIFF", "*.tif"},
      {"Изображение TIFF", "*.tiff"},
  };

  // Opens on black until its first confirmation.
  Add(controls, TControlKind::ColorDialog, "ChoixDesCouleurs", {}).BrushColor = clBlack;

  // The dialogs' own font: the system's default look, not the panels'.
  TFont dialogFont;
  // Starts from a plain TFont instead of MainFont, so the main window's character set is not
  // carried over. The height of -11 is about 8 points at 96 dots per inch, and clWindowText
  // follows the system colours where MainFont defaults to fixed black.
  dialogFont.Name = "MS Sans Serif";
  dialogFont.Height = -11;
  dialogFont.Charset = DEFAULT_CHARSET_CODE;
  dialogFont.Color = clWindowText;
  for (const char* name : {"ChoixFonteJour", "ChoixFonteNomSemaine", "ChoixFonteMois"}) {
    Add(controls, TControlKind::FontDialog, name, {}).Font = dialogFont;
  }

  // Never ticks: its enabled state is the eyedropper's flag.
  Add(controls, TControlKind::Timer, "Timer1", {}).Enabled = false;
}

}  // namespace zorvel::table
