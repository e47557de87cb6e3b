/*
 * Checks the small controls, the error text and the about form on their own, without a main
 * window. Several tests run a table of inputs through one control or function and print the
 * failing input, so a new case is one more row. Where a test reuses one control, its state carries
 * over and the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "ui/Form2.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/RadioGroup.h"
#include "ui/controls/SpinEdit.h"
#include "ui/dialogs/MessageBox.h"

namespace zorvel {
namespace {

TEST(SpinEdit, TheValueIsTheTextAsTyped) {
  // Text that is no whole int reads as 0, also when it overflows as 99999999999 does. 5000 and -7
  // come back as typed although the range is 0 to 1000.
  const std::pair<const char*, int> cases[] = {
      {"5000", 5000}, {"-7", -7}, {"+12", 12}, {" 4", 4},          {"", 0}, {"-", 0}, {"+", 0},
      {"1.5", 0},     {"12a", 0}, {"+-3", 0},  {"99999999999", 0},
  };
  for (const auto& [text, value] : cases) {
    TSpinEdit margin("MMGauche", 0, 1000, 10);
    margin.TypeText(text);
    EXPECT_EQ(margin.Value(), value) << text;
  }
  // With a minimum of 0 the table cannot tell zero from the minimum; here empty text reads as -3.
  TSpinEdit gap("SpinEdit1", -3, 30, 1);
  gap.TypeText("");
  EXPECT_EQ(gap.Value(), -3);
}

TEST(SpinEdit, TheRangeAppliesOnSettingSteppingAndLeaving) {
  TSpinEdit field("Trans_Jour", 0, 100, 40);
  field.SetValue(150);
  EXPECT_EQ(field.Text(), "100");
  field.Step(1);
  EXPECT_EQ(field.Value(), 100);
  field.TypeText("-20");
  EXPECT_EQ(field.Value(), -20);
  // -20 plus 1 is -19, which the step then lifts to the minimum 0.
  field.Step(1);
  EXPECT_EQ(field.Value(), 0);
  field.TypeText("abc");
  field.LoseFocus();
  EXPECT_EQ(field.Text(), "0");
  // The largest int: adding the step in plain int arithmetic would overflow before the limit of
  // 100 is applied.
  field.TypeText("2147483647");
  field.Step(1);
  EXPECT_EQ(field.Value(), 100);
}

TEST(SpinEdit, TypingTakesDigitsSignsTheSeparatorAndControlKeysButNotEnter) {
  const std::pair<char32_t, bool> cases[] = {
      {U'0', true},    {U'9', true},   {U'+', true},  {U'-', true},  {U',', true},  {U'\b', true},
      {U'\x03', true}, {U'\r', false}, {U'.', false}, {U'a', false}, {U' ', false}, {U'ж', false},
  };
  for (const auto& [typed, accepted] : cases) {
    EXPECT_EQ(SpinEditAcceptsChar(typed, U','), accepted) << static_cast<unsigned>(typed);
  }
  EXPECT_TRUE(SpinEditAcceptsChar(U'.', U'.'));
}

TEST(RadioGroup, TheClickRuleFollowsTheSelection) {
  TRadioGroup group("semaine", 2, 0);
  int clicks = 0;
  group.OnClick = [&] { ++clicks; };
  int notices = 0;
  group.Changed.Subscribe([&] { ++notices; });
  group.SetItemIndex(0);
  EXPECT_EQ(clicks, 0);
  group.SetItemIndex(1);
  group.SetItemIndex(1);
  EXPECT_EQ(clicks, 1);
  group.SetItemIndex(9);  // already the last item after the limit
  EXPECT_EQ(clicks, 1);
  // Below the range the selection becomes -1. That is a change from 1, hence the second click and
  // notice.
  group.SetItemIndex(-5);
  EXPECT_EQ(group.ItemIndex(), -1);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(notices, 2);
}

TEST(ComboBox, AnIndexThatNamesNoItemSelectsNothing) {
  TComboBox frame("EncadreJour", 4);
  // The rows share one combo box with items 0 to 3, so 4 right after 3 shows that a bad index
  // clears the selection instead of keeping or limiting it.
  const std::pair<int, int> cases[] = {{3, 3}, {4, -1}, {0, 0}, {-2, -1}, {7, -1}};
  for (const auto& [index, selected] : cases) {
    frame.SetItemIndex(index);
    EXPECT_EQ(frame.ItemIndex(), selected) << index;
  }
  frame.SetItemIndex(2);
  frame.TypeText();
  EXPECT_EQ(frame.ItemIndex(), -1);
}

TEST(ErrorBox, AFullStopIsAddedUnlessTheLastByteSortsAtOrBeforeIt) {
  // The last byte is compared with '.' (0x2E): ')' is 0x29 and gets no stop, '/' is 0x2F and gets
  // one. The bytes of Cyrillic letters in UTF-8 are above 0x7F and must count as unsigned, or they
  // would sort before it.
  const std::pair<std::string, std::string> cases[] = {
      {"Disk full", "Disk full."},
      {"Done.", "Done."},
      {"", ""},
      {"Cannot create file \"x\"", "Cannot create file \"x\""},  // '"' sorts before '.'
      {"Hello ", "Hello "},
      {"Unknown picture file extension (.xyz)", "Unknown picture file extension (.xyz)"},
      {"'01-02' is not a valid date", "'01-02' is not a valid date."},
      {"Ошибка", "Ошибка."},
      {"path/", "path/."},
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(ErrorBoxText(message), shown) << message;
}

TEST(Form2, ThirtyTwoLinesFramedByRules) {
  const auto& lines = TForm2::MemoLines();
  ASSERT_EQ(lines.size(), 32u);
  EXPECT_EQ(lines[0], "Программа \"Зорвель\"");
  EXPECT_EQ(lines[1], std::string(88, '-') + " ");
  EXPECT_EQ(lines[30], lines[1]);
  EXPECT_EQ(lines[25], "Например, если  вы загрузили компьютер 20.12.07, установите дату 19.12.07 и запустите ");
  TForm2 about;
  about.Show();
  about.BitBtn1Click();
  EXPECT_FALSE(about.Visible());
}

}  // namespace
}  // namespace zorvel
