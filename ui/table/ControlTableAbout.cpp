/*
 * Describes the about window: a read-only memo above one exit button. Both controls are children
 * of the window itself and carry their own bold font, so the form's default font reaches neither.
 * The table is built on the first request and shared afterwards.
 */
#include "ui/table/ControlPictures.h"
#include "ui/table/ControlTable.h"
#include "ui/table/ControlTableBuild.h"

namespace zorvel {
namespace {

TFont AboutFont(int height, TColor color) {
  TFont font;
  font.Name = "Times New Roman";
  font.Height = height;
  font.Bold = true;
  // This font starts from a blank TFont, not from MainWindowFont(), so the Cyrillic character set
  // has to be set here.
  font.Charset = RUSSIAN_CHARSET_CODE;
  font.Color = color;
  return font;
}

TFormSpec BuildAboutForm() {
  // Menu and Icon stay empty: the window has no menu and takes the application's own icon.
  TFormSpec form;
  form.Name = "Form2";
  form.ClassName = "TForm2";
  form.Caption = "О программе";
  form.ClientWidth = 723;
  form.ClientHeight = 688;
  form.Placement = TFormPlacement::MainFormCenter;
  form.Color = clBtnFace;
  form.Font = TFont{};  // the system's default: MS Sans Serif, window-text colour

  // The memo's lines are the about window's own text: TForm2::MemoLines().
  TControlSpec& memo = table::Add(form.Controls, TControlKind::Memo, "Memo1", {2, 0, 719, 641});
  memo.Color = clMaroon;
  memo.Font = AboutFont(-16, clYellow);
  memo.ReadOnly = true;
  memo.WordWrap = true;

  TControlSpec& exit = table::Add(form.Controls, TControlKind::BitBtn, "BitBtn1", {264, 656, 169, 25});
  exit.Caption = "ВЫХОД";
  exit.Font = AboutFont(-19, clWindowText);
  exit.Picture = kGlyphExit;
  return form;
}

}  // namespace

const TFormSpec& AboutFormTable() {
  static const TFormSpec form = BuildAboutForm();
  return form;
}

}  // namespace zorvel
