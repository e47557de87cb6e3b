/*
 * Checks the control tables of the main and about windows as data, without creating a form or
 * widget. Some tests state rules that hold across a table, such as unique names, parents before
 * children, and a shadow for each colour box; others pin individual places, captions, colours and
 * start values. Controls refer to their parents by name, so most lookups go through FindControl,
 * and places are relative to the parent. The last tests cover the helpers that follow the parent
 * chain to find a control's font and its position in the window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "desktop/PictureKind.h"
#include "ui/table/ControlTable.h"

namespace zorvel {
namespace {

// Turns a missing name into an exception that carries it, so the tests can use the result without
// checking for null.
const TControlSpec& Control(const TFormSpec& form, const std::string& name) {
  const TControlSpec* control = FindControl(form, name);
  if (!control) throw std::runtime_error("no control " + name);
  return *control;
}

// Colour boxes and their shadows are both shapes; the pen alone tells them apart. A box is
// outlined, a shadow has a clear pen. Changing a pen in the table therefore moves a shape from one
// group to the other and alters the counts expected below.
bool IsColourBox(const TControlSpec& c) { return c.Kind == TControlKind::Shape && c.Pen == TPenKind::Solid; }
bool IsShadow(const TControlSpec& c) { return c.Kind == TControlKind::Shape && c.Pen == TPenKind::Clear; }

std::vector<const TFormSpec*> BothForms() { return {&MainFormTable(), &AboutFormTable()}; }

TEST(ControlTable, NamesAreUniqueWithinEachForm) {
  for (const TFormSpec* form : BothForms()) {
    std::set<std::string> seen;
    // insert reports false in second when the name is already there. Parents and lookups work by
    // name, so a duplicate would make them ambiguous. The set is new for each form because the
    // same name may occur in both: each has a BitBtn1.
    for (const TControlSpec& c : form->Controls) EXPECT_TRUE(seen.insert(c.Name).second) << form->Name << "." << c.Name;
  }
}

// Views create the widgets in one pass, so a parent must already exist when its
// children come; and a child the parent's client area cuts off would be invisible.
TEST(ControlTable, ParentsComeFirstAndHoldTheirChildren) {
  for (const TFormSpec* form : BothForms()) {
    std::set<std::string> created;
    for (const TControlSpec& c : form->Controls) {
      // A control without a parent is held against the window's client area; the size is replaced
      // by the parent's when there is one.
      int width = form->ClientWidth, height = form->ClientHeight;
      if (!c.Parent.empty()) {
        ASSERT_TRUE(created.count(c.Parent)) << c.Name << " before its parent " << c.Parent;
        const TControlSpec& parent = Control(*form, c.Parent);
        width = parent.Place.Width;
        height = parent.Place.Height;
      }
      // Entered only after the parent check, so a control that names itself as its parent fails
      // too. It comes before the skip below, so a control without a place can still be the parent
      // of others.
      created.insert(c.Name);
      if (!HasPlace(c.Kind)) continue;
      const TPlace& p = c.Place;
      EXPECT_GT(p.Width, 0) << c.Name;
      EXPECT_GT(p.Height, 0) << c.Name;
      // Edges may touch: a child may end exactly at the parent's width or height, but not one
      // pixel beyond. Left and Top count from the parent's corner, so the parent's own position
      // plays no part.
      EXPECT_TRUE(p.Left >= 0 && p.Top >= 0 && p.Left + p.Width <= width && p.Top + p.Height <= height)
          << c.Name << " at " << p.Left << "," << p.Top << " " << p.Width << "x" << p.Height << " in " << width << "x"
          << height;
    }
  }
}

TEST(ControlTable, MenuParentsAreMenus) {
  const TFormSpec& form = MainFormTable();
  // The form's Menu holds the name of a control in the same table, and that control has to be the
  // menu itself, not one of its items.
  EXPECT_EQ(Control(form, form.Menu).Kind, TControlKind::MainMenu);
  const TControlSpec& about = Control(form, "N1");
  EXPECT_EQ(about.Kind, TControlKind::MenuItem);
  EXPECT_EQ(about.Parent, form.Menu);
  EXPECT_EQ(about.Caption, "О программе");
  // An unknown name gives null and not an exception; the Control helper relies on this.
  EXPECT_EQ(FindControl(form, "NoSuchControl"), nullptr);
}

TEST(ControlTable, WindowsOwnProperties) {
  const TFormSpec& main = MainFormTable();
  EXPECT_EQ(main.Caption, "Зорвель (с изменениями от 21.12.2007)");
  EXPECT_EQ(main.ClientWidth, 752);
  EXPECT_EQ(main.ClientHeight, 597);
  EXPECT_TRUE(main.MinimizeBox);
  EXPECT_FALSE(main.MaximizeBox);
  EXPECT_EQ(main.Placement, TFormPlacement::ScreenCenter);
  EXPECT_EQ(main.Color, clBtnFace);
  EXPECT_EQ(main.Font.Name, "MS Sans Serif");
  EXPECT_EQ(main.Font.Height, -10);
  EXPECT_EQ(main.Font.Charset, RUSSIAN_CHARSET_CODE);
  EXPECT_EQ(main.Font.Color, clBlack);

  const TFormSpec& about = AboutFormTable();
  EXPECT_EQ(about.Caption, "О программе");
  EXPECT_EQ(about.ClientWidth, 723);
  EXPECT_EQ(about.ClientHeight, 688);
  EXPECT_FALSE(about.MinimizeBox);
  EXPECT_FALSE(about.MaximizeBox);
  EXPECT_EQ(about.Placement, TFormPlacement::MainFormCenter);
  // An empty name means the window has no menu, so a view must test it before looking the control
  // up.
  EXPECT_TRUE(about.Menu.empty());
  EXPECT_EQ(about.Font.Height, -11);
  EXPECT_EQ(about.Font.Charset, DEFAULT_CHARSET_CODE);
  EXPECT_EQ(about.Font.Color, clWindowText);
}

// The pads read as the screen they stand for: codes 1 2 3 / 8 0 4 / 7 6 5.
TEST(ControlTable, PositionPadsAreThreeByThreeWithTheirCodes) {
  const TFormSpec& form = MainFormTable();
  // Collects the pressed buttons of both pads, group 1 first, and is compared after the loop.
  std::vector<std::string> down;
  for (int group : {1, 2}) {
    std::vector<const TControlSpec*> buttons;
    for (const TControlSpec& c : form.Controls) {
      if (c.Kind == TControlKind::SpeedButton && c.GroupIndex == group) buttons.push_back(&c);
    }
    // An ASSERT, since the row arithmetic and the comparison of codes below make sense only for a
    // full pad of nine.
    ASSERT_EQ(buttons.size(), 9u) << "group " << group;
    // Sorts into reading order, top row first and then left to right, so the order of the buttons
    // in the table does not matter. This works only because buttons of one row share exactly the
    // same top.
    std::sort(buttons.begin(), buttons.end(), [](const TControlSpec* a, const TControlSpec* b) {
      return a->Place.Top != b->Place.Top ? a->Place.Top < b->Place.Top : a->Place.Left < b->Place.Left;
    });
    std::vector<int> tags;
    for (size_t i = 0; i < buttons.size(); ++i) {
      const TControlSpec& b = *buttons[i];
      tags.push_back(b.Tag);
      // Integer division gives the first button of the row: for i = 5, 5 / 3 * 3 is 3, so the
      // sixth button is compared with the fourth.
      EXPECT_EQ(b.Place.Top, buttons[i / 3 * 3]->Place.Top) << b.Name << " out of its row";
      // The middle column, where i % 3 is 1, is one pixel narrower than the outer two.
      EXPECT_EQ(b.Place.Width, i % 3 == 1 ? 21 : 22) << b.Name;
      EXPECT_EQ(b.Place.Height, 21) << b.Name;
      EXPECT_TRUE(b.Flat) << b.Name;
      EXPECT_EQ(b.Cursor, TCursorKind::HandPoint) << b.Name;
      // Only the buttons of group 1 explain themselves with a hint; those of group 2 must have
      // none.
      EXPECT_EQ(b.Hint.empty(), group == 2) << b.Name;
      if (b.Down) down.push_back(b.Name);
    }
    // The codes run clockwise from the top left corner with 0 in the centre, so in reading order
    // the second row is 8, 0, 4 and the third 7, 6, 5.
    EXPECT_EQ(tags, (std::vector<int>{1, 2, 3, 8, 0, 4, 7, 6, 5})) << "group " << group;
  }
  // Exactly one button per pad starts pressed, and the list holds them in group order.
  EXPECT_EQ(down, (std::vector<std::string>{"SpeedButton3", "SB0"}));
  EXPECT_EQ(Control(form, "MMPos2").Hint, "Coin Droit haut");
  EXPECT_EQ(Control(form, "SpeedButton4").Hint, "Centrer a Droite");
}

TEST(ControlTable, ElementRowsSitOnTheirPixels) {
  struct Case {
    const char* Name;
    TPlace Place;
  };
  // Each place is left, top, width and height, relative to the parent. The rows are not a regular
  // grid, so these numbers cannot be replaced by a formula with one offset per row.
  const Case cases[] = {
      {"Label3", {8, 328, 34, 16}},
      {"Panel4", {110, 323, 23, 23}},
      {"ShapeJourFonte", {144, 323, 55, 23}},
      {"Panel6", {212, 323, 24, 23}},
      {"ShapeJourFond", {246, 323, 55, 23}},
      {"EncadreJour", {314, 323, 103, 21}},
      {"Trans_Jour", {424, 323, 95, 22}},
      {"ShapeCadreJour", {527, 323, 55, 23}},
      // "Выходные": boxes and eyedroppers one pixel higher.
      {"Panel5", {110, 424, 23, 24}},
      {"ShapePoliceWeekEnd", {144, 424, 55, 24}},
      {"Panel15", {212, 424, 24, 24}},
      {"ShapeFondWeekEnd", {246, 424, 55, 24}},
      {"Shape11", {251, 431, 55, 21}},
      // "Дни недели": the background eyedropper moved left, the right side one lower.
      {"ShapeCouleurPolice", {141, 500, 55, 23}},
      {"Panel14", {206, 500, 24, 23}},
      {"ShapeSemaineFond", {243, 500, 55, 23}},
      {"EnCadreSemaine", {314, 501, 103, 21}},
      {"Trans_Semaine", {424, 501, 95, 22}},
      {"ShapeCadreSemaine", {527, 501, 55, 23}},
      {"Shape15", {532, 507, 55, 22}},
      {"ShapeFonteMois", {141, 569, 55, 23}},
      {"Panel8", {212, 569, 24, 23}},
      {"ShapeMoisFond", {243, 569, 55, 23}},
      {"Shape18", {532, 575, 55, 21}},
      {"Panel2", {7, 535, 580, 26}},
      {"ShapeFondImage", {268, 244, 56, 23}},
      {"Shape17", {273, 250, 55, 21}},
  };
  const TFormSpec& form = MainFormTable();
  for (const Case& c : cases) EXPECT_EQ(Control(form, c.Name).Place, c.Place) << c.Name;
}

TEST(ControlTable, StartValues) {
  // One shape for several kinds of control: a field that does not apply to a control is expected
  // at its default, -1 for ItemIndex, false for Checked and 0 for the numbers.
  struct Case {
    const char* Name;
    int ItemIndex;
    bool Checked;
    int Value, Min, Max;
  };
  // For the radio groups ItemIndex counts from 0, so 2 is the third choice. EnCadreMois has -1:
  // the chooser starts with no item selected. SpinEdit2 is the one whose range goes below zero,
  // from -3 to 30.
  const Case cases[] = {
      {"Sens", 1, false, 0, 0, 0},
      {"semaine", 0, false, 0, 0, 0},
      {"Arrange_Image", 2, false, 0, 0, 0},
      {"EnCadreMois", -1, false, 0, 0, 0},
      {"AfficheSemaine", -1, false, 0, 0, 0},
      {"afficheannee", -1, true, 0, 0, 0},
      {"CheckBox1", -1, false, 0, 0, 0},
      {"SpinEdit2", -1, false, 1, -3, 30},
      {"MMHaut", -1, false, 20, 0, 1000},
      {"MMBas", -1, false, 10, 0, 1000},
      {"Trans_JourEnCours", -1, false, 0, 0, 100},
      {"Trans_Mois", -1, false, 70, 0, 100},
  };
  const TFormSpec& form = MainFormTable();
  for (const Case& c : cases) {
    const TControlSpec& control = Control(form, c.Name);
    EXPECT_EQ(control.ItemIndex, c.ItemIndex) << c.Name;
    EXPECT_EQ(control.Checked, c.Checked) << c.Name;
    EXPECT_EQ(control.Value, c.Value) << c.Name;
    EXPECT_EQ(control.MinValue, c.Min) << c.Name;
    EXPECT_EQ(control.MaxValue, c.Max) << c.Name;
  }
  // The chooser's starting text is its Caption, which equals the first item; the text is set on
  // its own and does not follow from a selected item.
  const TControlSpec& chooser = Control(form, "Encadre_WeekEnd");
  EXPECT_EQ(chooser.Caption, "Без рамки");
  EXPECT_EQ(chooser.Items, (std::vector<std::string>{"Без рамки", "Широкая рамка", "Узкая рамка", "Двойная рамка"}));
  EXPECT_TRUE(chooser.Editable);
  // The timer must not run before the form starts it.
  EXPECT_FALSE(Control(form, "Timer1").Enabled);
}

TEST(ControlTable, ColourBoxesStartColoursAndHints) {
  struct Case {
    const char* Name;
    TColor Color;
    const char* Hint;
  };
  const Case cases[] = {
      {"ShapeJourFonte", -2147483643, "Цвет числа"},    {"ShapeJourFond", 12615680, "Цвет фона"},
      {"ShapePoliceJourEnCours", clRed, "Цвет числа"},  {"ShapeFondJourEnCours", clYellow, "Цвет фона"},
      {"ShapePoliceNoSemaine", clMaroon, "Цвет числа"}, {"ShapePoliceWeekEnd", clAqua, "Цвет числа"},
      {"ShapeCouleurPolice", clYellow, "Цвет надписи"}, {"ShapeSemaineFond", clSilver, "Цвет фона"},
      {"ShapeFonteMois", clWhite, "Цвет надписи"},      {"ShapeMoisFond", clBlue, "Цвет фона"},
      {"ShapeCadreWeeKend", clSilver, "Цвет рамки"},    {"ShapeFondImage", 8947782, ""},
  };
  const TFormSpec& form = MainFormTable();
  for (const Case& c : cases) {
    // Colours are compared as plain TColor numbers, so negative values have to be kept as they are
    // and not reduced to red, green and blue parts.
    EXPECT_EQ(Control(form, c.Name).BrushColor, c.Color) << c.Name;
    EXPECT_EQ(Control(form, c.Name).Hint, c.Hint) << c.Name;
  }
  int boxes = 0;
  for (const TControlSpec& c : form.Controls) {
    if (!IsColourBox(c)) continue;
    ++boxes;
    EXPECT_EQ(c.Cursor, TCursorKind::HandPoint) << c.Name;
  }
  // Keeps the loop from passing on an empty selection. A new colour box changes this number, and
  // it needs a shadow as well, or the count in the next test no longer matches.
  EXPECT_EQ(boxes, 19);
}

// Each shadow is filled with the button shadow colour, created before (so drawn under)
// the box it belongs to, and peeks out to the right and below it.
TEST(ControlTable, EveryColourBoxHasAShadowBeneathIt) {
  const TFormSpec& form = MainFormTable();
  std::set<std::string> shadowed;
  for (size_t i = 0; i < form.Controls.size(); ++i) {
    const TControlSpec& shadow = form.Controls[i];
    if (!IsShadow(shadow)) continue;
    EXPECT_EQ(shadow.BrushColor, clBtnShadow) << shadow.Name;
    // The search starts behind the shadow, so a box created earlier, which the shadow would cover,
    // is not found. The box must lie 5 to 6 px further left and 6 to 7 px higher: Shape11 at 251,
    // 431 belongs to ShapeFondWeekEnd at 246, 424, with dx 5 and dy 7.
    auto box = std::find_if(form.Controls.begin() + i + 1, form.Controls.end(), [&](const TControlSpec& c) {
      const int dx = shadow.Place.Left - c.Place.Left, dy = shadow.Place.Top - c.Place.Top;
      return IsColourBox(c) && dx >= 5 && dx <= 6 && dy >= 6 && dy <= 7;
    });
    // Has to stop the test here, because the next line dereferences box.
    ASSERT_NE(box, form.Controls.end()) << shadow.Name;
    EXPECT_TRUE(shadowed.insert(box->Name).second) << box->Name << " has two shadows";
  }
  // Names are unique and each shadow claims a different box, so 19 names here mean that none of
  // the 19 colour boxes is left without a shadow.
  EXPECT_EQ(shadowed.size(), 19u);
}

TEST(ControlTable, EyedroppersFillSunkenPanels) {
  const TFormSpec& form = MainFormTable();
  int pipettes = 0;
  for (const TControlSpec& image : form.Controls) {
    // Takes images that lie inside another control as eyedroppers; Image1 is excluded by name, and
    // an image directly on the window by its empty parent.
    if (image.Kind != TControlKind::Image || image.Parent.empty() || image.Name == "Image1") continue;
    ++pipettes;
    const TControlSpec& panel = Control(form, image.Parent);
    EXPECT_EQ(panel.BevelInner, TBevelCut::Raised) << panel.Name;
    EXPECT_EQ(panel.BevelOuter, TBevelCut::Lowered) << panel.Name;
    // The image leaves 2 px free on each side for the bevels. In Panel14, which is 24 by 23, it is
    // 20 by 19 at 2, 2. Resizing a panel means resizing its image too.
    EXPECT_EQ(image.Place, (TPlace{2, 2, panel.Place.Width - 4, panel.Place.Height - 4})) << image.Name;
    EXPECT_TRUE(image.Transparent) << image.Name;
    EXPECT_EQ(image.Cursor, TCursorKind::HandPoint) << image.Name;
    EXPECT_TRUE(image.Hint.empty()) << image.Name;
  }
  EXPECT_EQ(pipettes, 12);
  // Image numbers do not match panel numbers, so the pairing is pinned for two of them.
  EXPECT_EQ(Control(form, "Image3").Parent, "Panel14");
  EXPECT_EQ(Control(form, "ImagePipetteFonte").Parent, "PanelPipetteFonte");
}

TEST(ControlTable, CaptionsAndHintsAsTheUserReadsThem) {
  struct Case {
    // The form is part of the case because names are unique only within one form: BitBtn1 reads
    // "Выход" in the main window and "ВЫХОД" in the about window.
    const TFormSpec& Form;
    const char* Name;
    const char* Caption;
    const char* Hint;
  };
  const Case cases[] = {
      {MainFormTable(), "semaine", "Отобразить названия дней недели ", ""},  // trailing blanks are kept
      {MainFormTable(), "GroupBox1", "Интервал ", ""},
      {MainFormTable(), "CheckBox1", "Установить календарь при загрузке",
       "если дата последней установки меньше или равна текущей"},
      {MainFormTable(), "CheckBox2", "Закрыть программу после установки", ""},
      {MainFormTable(), "Panel3", "Настроики отображения чисел (выбор шрифта)", "Нажмите для выбора шрифта"},
      {MainFormTable(), "Trans_Semaine", "", "Прозрачность фона"},
      {MainFormTable(), "EnCadreSemaine", "Без рамки", ""},
      {MainFormTable(), "BitBtn1", "Выход", ""},
      {AboutFormTable(), "BitBtn1", "ВЫХОД", ""},
  };
  for (const Case& c : cases) {
    // The table is compared letter for letter, so spelling, capitals and trailing blanks in a
    // caption count.
    EXPECT_EQ(Control(c.Form, c.Name).Caption, c.Caption) << c.Name;
    EXPECT_EQ(Control(c.Form, c.Name).Hint, c.Hint) << c.Name;
  }
}

TEST(ControlTable, PictureDialogListsTheReadableTypes) {
  const TControlSpec& dialog = Control(MainFormTable(), "OpenPictureDialog1");
  // Must stop the test when the list is empty, since front() has no element to return then.
  ASSERT_FALSE(dialog.Filters.empty());
  EXPECT_EQ(dialog.Filters.front().Patterns, "*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff");
  // Then one entry per extension, in the same order, each of a kind the loaders read.
  std::string each;
  // Starts at 1 because entry 0 is the combined filter.
  for (size_t i = 1; i < dialog.Filters.size(); ++i) {
    const std::string& pattern = dialog.Filters[i].Patterns;
    each += (i > 1 ? ";" : "") + pattern;
    // substr(1) drops the asterisk, so "*.jpg" becomes the file name "a.jpg". PictureKindOf throws
    // for an extension it does not know, which ties the dialog to what can be loaded.
    EXPECT_NO_THROW(PictureKindOf("a" + pattern.substr(1))) << pattern;
  }
  // Joined with semicolons, the single entries must give the combined pattern again. An extension
  // added in just one of the two places, or in another order, fails here.
  EXPECT_EQ(each, dialog.Filters.front().Patterns);
}

TEST(ControlTable, EffectiveFontsFollowTheParentChain) {
  struct Case {
    const TFormSpec& Form;
    const char* Name;
    const char* Face;
    int Height;
    bool Bold;
    TColor Color;
    int Charset;
  };
  // Label1 and Image4 end up with the window's own font although a container lies in between, so
  // the search goes on past a parent without a font. Sens, Panel2 and the font dialog differ from
  // the window's font, which shows that a nearer font wins as a whole, with its charset and
  // colour.
  const Case cases[] = {
      {MainFormTable(), "Label1", "MS Sans Serif", -10, false, clBlack, 204},  // in a group box
      {MainFormTable(), "Image4", "MS Sans Serif", -10, false, clBlack, 204},  // in a panel
      {MainFormTable(), "Sens", "MS Sans Serif", -11, false, clBlack, 204},
      {MainFormTable(), "MMGauche", "Tahoma", -12, false, clBlack, 204},
      {MainFormTable(), "Panel2", "Times New Roman", -19, true, clBlack, 204},
      {MainFormTable(), "SpeedButton6", "Times New Roman", -17, true, clRed, 204},
      {MainFormTable(), "BitBtn1", "Times New Roman", -21, true, clNavy, 204},
      {MainFormTable(), "ChoixFonteMois", "MS Sans Serif", -11, false, clWindowText, 1},
      {AboutFormTable(), "Memo1", "Times New Roman", -16, true, clYellow, 204},
      {AboutFormTable(), "BitBtn1", "Times New Roman", -19, true, clWindowText, 204},
  };
  for (const Case& c : cases) {
    // The form is passed along because a control knows its parent only by name, and because the
    // window's font is the last one to fall back on.
    const TFont font = EffectiveFont(c.Form, Control(c.Form, c.Name));
    EXPECT_EQ(font.Name, c.Face) << c.Name;
    EXPECT_EQ(font.Height, c.Height) << c.Name;
    EXPECT_EQ(font.Bold, c.Bold) << c.Name;
    EXPECT_EQ(font.Color, c.Color) << c.Name;
    EXPECT_EQ(font.Charset, c.Charset) << c.Name;
  }
}

TEST(ControlTable, ClientPlaceAddsUpEveryParent) {
  // A small form made by hand, so the sums do not depend on the real layout. Different numbers in
  // each place make a skipped or doubled parent show up in the result.
  TFormSpec form;
  const auto add = [&](const char* name, TPlace place, const char* parent) {
    TControlSpec& control = form.Controls.emplace_back();
    control.Name = name;
    control.Place = place;
    control.Parent = parent;
  };
  add("Outer", {10, 20, 300, 200}, "");
  add("Inner", {3, 5, 100, 80}, "Outer");
  add("Deep", {7, 11, 40, 13}, "Inner");
  // Left is 7 + 3 + 10 = 20 and top is 11 + 5 + 20 = 36; the size stays that of the control
  // itself.
  EXPECT_EQ(ClientPlace(form, form.Controls[2]), (TPlace{20, 36, 40, 13}));
  // Without a parent nothing is added, so the place comes back unchanged.
  EXPECT_EQ(ClientPlace(form, form.Controls[0]), (TPlace{10, 20, 300, 200}));
}

}  // namespace
}  // namespace zorvel
