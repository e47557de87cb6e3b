/*
 * Compares the rows of MainFormTable with the controls of a newly made TForm1, and pins the text
 * of the about window's memo. Each ExpectSame overload looks up the row by the control's own name
 * and compares the properties that matter for that type of control, so a name that differs between
 * table and form fails as well. The first test passes the form's controls through these overloads
 * group by group, and also checks that each eyedropper is placed beside its colour box.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/FakeFormServices.h"
#include "ui/Form1.h"
#include "ui/Form2.h"
#include "ui/table/ControlTable.h"

namespace zorvel {
namespace {

// The views build the widgets from the table and then bind them to the live controls;
// both must start from the same design values, or a widget would show one value while
// the form holds another until the first change.

const TControlSpec& Row(const std::string& name) {
  // Throwing ends the test with the name that was not found, where a null row would be
  // dereferenced by the callers.
  const TControlSpec* row = FindControl(MainFormTable(), name);
  if (!row) throw std::runtime_error("no control " + name + " in the table");
  return *row;
}

// The number of items is compared besides the index, because the same index in a shorter or longer
// list can mean another choice. The captions themselves are not compared.
void ExpectSame(const TRadioGroup& group) {
  EXPECT_EQ(Row(group.Name()).ItemIndex, group.ItemIndex()) << group.Name();
  EXPECT_EQ(static_cast<int>(Row(group.Name()).Items.size()), group.ItemCount()) << group.Name();
}
void ExpectSame(const TComboBox& box) {
  EXPECT_EQ(Row(box.Name()).ItemIndex, box.ItemIndex()) << box.Name();
  EXPECT_EQ(static_cast<int>(Row(box.Name()).Items.size()), box.ItemCount()) << box.Name();
}
void ExpectSame(const TCheckBox& box) {
  EXPECT_EQ(Row(box.Name()).Checked, box.Checked()) << box.Name();
  EXPECT_EQ(Row(box.Name()).Enabled, box.Enabled()) << box.Name();
}
// The limits count as much as the value: a widget with a narrower range could not show every value
// the form accepts.
void ExpectSame(const TSpinEdit& edit) {
  const TControlSpec& row = Row(edit.Name());
  EXPECT_EQ(row.Value, edit.Value()) << edit.Name();
  EXPECT_EQ(row.MinValue, edit.MinValue()) << edit.Name();
  EXPECT_EQ(row.MaxValue, edit.MaxValue()) << edit.Name();
}
void ExpectSame(const TShape& shape) { EXPECT_EQ(Row(shape.Name()).BrushColor, shape.BrushColor()) << shape.Name(); }
// Buttons with the same GroupIndex exclude each other, so the group and the pressed state have to
// agree together.
void ExpectSame(const TSpeedButton& button) {
  const TControlSpec& row = Row(button.Name());
  EXPECT_EQ(row.Tag, button.Tag()) << button.Name();
  EXPECT_EQ(row.GroupIndex, button.GroupIndex()) << button.Name();
  EXPECT_EQ(row.Down, button.Down()) << button.Name();
}
void ExpectSame(const TImage& image) { EXPECT_EQ(Row(image.Name()).Transparent, image.Transparent()) << image.Name(); }
// A row's Font is dereferenced unchecked, so this overload is only for panels whose row gives one;
// the font dialogs below have the same condition.
void ExpectSame(const TPanel& panel) { EXPECT_EQ(*Row(panel.Name()).Font, panel.Font()) << panel.Name(); }

TEST(ControlTableAndForms, TableStartsWhereAFreshTForm1Starts) {
  TFormFixture fixture;
  std::unique_ptr<TForm1> form = fixture.MakeForm();
  TForm1& f = *form;

  // The lists here are written by hand: a control added to the form is compared only once it is
  // added to its list too.
  for (const TRadioGroup* group :
       {&f.Sens, &f.semaine, &f.joursemaine, &f.Libellemois, &f.Debutsemaine, &f.Arrange_Image}) {
    ExpectSame(*group);
  }
  for (const TCheckBox* box : {&f.AfficheSemaine, &f.afficheannee, &f.CheckBox1, &f.CheckBox2}) ExpectSame(*box);
  for (const TSpinEdit* edit : {&f.SpinEdit1, &f.SpinEdit2, &f.MMGauche, &f.MMHaut, &f.MMDroite, &f.MMBas}) {
    ExpectSame(*edit);
  }
  for (int kind = 0; kind < FirstElementKindCount; ++kind) {
    const TElementRow row = f.ElementRow(kind);
    ExpectSame(row.TextColor);
    ExpectSame(row.BackColor);
    ExpectSame(row.Frame);
    ExpectSame(row.Transparency);
    ExpectSame(row.FrameColor);
  }
  ExpectSame(f.ShapeFondImage);
  for (const TSpeedButton* button : f.PositionButtons()) ExpectSame(*button);
  // Each pipette ties a picture to the colour box it serves, and the table has to show that
  // pairing by position.
  for (const TPipette& pipette : f.Pipettes()) {
    ExpectSame(pipette.Picture);
    // The eyedropper beside a box is the one the table puts in the same row and column.
    const TControlSpec& panel = Row(Row(pipette.Picture.Name()).Parent);
    // The picture's place is that of its parent panel, so the panel is measured against the box:
    // same top, and a left edge 1 to 39 units before the box's. With the box at 100, the panel may
    // start at 61 to 99.
    const TControlSpec& box = Row(pipette.Box.Name());
    EXPECT_EQ(panel.Place.Top, box.Place.Top) << pipette.Picture.Name();
    EXPECT_LT(panel.Place.Left, box.Place.Left) << pipette.Picture.Name();
    EXPECT_LT(box.Place.Left - panel.Place.Left, 40) << pipette.Picture.Name();
  }
  for (const TPanel* panel : {&f.Panel1, &f.Panel2, &f.Panel3}) ExpectSame(*panel);
  for (const TFontDialog* dialog : {&f.ChoixFonteJour, &f.ChoixFonteNomSemaine, &f.ChoixFonteMois}) {
    EXPECT_EQ(*Row(dialog->Name()).Font, dialog->Font()) << dialog->Name();
  }
  // The colour dialog has no brush, but its row keeps the starting colour in BrushColor.
  EXPECT_EQ(Row("ChoixDesCouleurs").BrushColor, f.ChoixDesCouleurs.Color());
  EXPECT_EQ(Row("Timer1").Enabled, f.Timer1.Enabled());
}

TEST(ControlTableAndForms, AboutMemoText) {
  const std::vector<std::string>& lines = TForm2::MemoLines();
  // ASSERT stops the test here if the count is wrong, since the loops below index up to lines[31]
  // without checking.
  ASSERT_EQ(lines.size(), 32u);
  // 88 dashes and a blank at the end; the text is compared exactly, so blanks at either end of a
  // line count.
  const std::string rule = std::string(88, '-') + " ";
  // Numbers count lines from 1, hence the number - 1 below. These 26 lines are fixed word for
  // word.
  const std::pair<int, std::string> fixed[] = {
      {1, "Программа \"Зорвель\""},
      {2, rule},
      {3, "Основное назначение программы впечатывать на картинку рабочего стола"},
      {4, "календарь на текущий месяц."},
      {10, ""},
      {11, " Список добавлений:"},
      {12, "1) Теперь при выходе из программы запоминаются все сделанные"},
      {13, " установки."},
      {14, "2) Добавлена возможность автоматической установки календаря при загрузке "},
      {15, "программы (событие происходит если дата последней установки меньше или "},
      {16, "равна текущей дате на компьютере)"},
      {17, "3) Добавлена возможность автоматического выхода из программы сразу после "},
      {18, "установки нового календаря."},
      {19, " За счет наличия этих функций программу можно помещать в автозагрузку"},
      {20, "и каждый день при включении компьютера календарь с той же картинкой будет "},
      {21, "автоматически обновляться."},
      {22, ""},
      {23, "При активировании одновременно и функции автоматической установки, и автоматического "},
      {24, "выхода, увидеть окно программы, для внесения изменений, можно только установив на "},
      {25, "компьютере дату более раннюю, чем дата последней установки календаря. "},
      {26, "Например, если  вы загрузили компьютер 20.12.07, установите дату 19.12.07 и запустите "},
      {27, "программу еще раз."},
      {28, ""},
      {29, " Язык на котором был оформлен интерфейс программы Я не знал и "},
      {30, "русифицировал по смыслу"},
      {31, rule},
  };
  for (const auto& [number, text] : fixed) EXPECT_EQ(lines[number - 1], text) << "line " << number;
  // The remaining six lines only have to hold some text, so their wording can change without
  // touching this test.
  for (int number : {5, 6, 7, 8, 9, 32}) EXPECT_FALSE(lines[number - 1].empty()) << "line " << number;
}

}  // namespace
}  // namespace zorvel
