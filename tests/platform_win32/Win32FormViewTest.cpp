#include <gtest/gtest.h>

#include "app/Lifecycle.h"
#include "platform/win32/system/Win32Strings.h"
#include "platform/win32/view/Win32FormView.h"
#include "platform/win32/view/Win32MainWindow.h"
#include "tests/ui/FakeFormServices.h"

// After the system's own header, which it needs.
#include <commctrl.h>

namespace zorvel {
namespace {

// The main window with its controls over a form of fake services; hidden, as the
// tests need no screen.
struct FormViewTest : testing::TestWithParam<int> {
  explicit FormViewTest(int dpi = kDesignDpi) {
    main.SetEvents({{},
                    {},
                    {},
                    [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
                      return view.ChildMessage(message, wParam, lParam, result);
                    },
                    [this](int newDpi) { view.Layout(newDpi); }});
    view.Build(dpi);
    form->FormCreate();
  }
  // The window's last messages still reach the view and the form, as in the program.
  ~FormViewTest() override { main.Destroy(); }
  HWND Window(const std::string& name) const { return view.Window(name); }
  std::string Text(const std::string& name) const {
    wchar_t text[64] = {};
    GetWindowTextW(Window(name), text, 64);
    return WideToUtf8(text);
  }
  // A native control's notification as its parent hands it to the form.
  void Notify(const std::string& name, WORD code) const {
    SendMessageW(main.Handle(), WM_COMMAND, MAKEWPARAM(0, code), reinterpret_cast<LPARAM>(Window(name)));
  }
  void Click(HWND window) const {
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
  }

  TFormFixture fixture;
  Win32MainWindow main{GetModuleHandleW(nullptr)};
  TProgramLifecycle lifecycle{main, fixture.Errors};
  std::unique_ptr<TForm1> form = fixture.MakeForm(&lifecycle);
  Win32FormView view{main.Handle(), *form,
                     TViewContext{GetModuleHandleW(nullptr),
                                  [this](const std::function<void()>& handler) { lifecycle.RunHandler(handler); }}};
};

struct ScaledFormViewTest : FormViewTest {
  ScaledFormViewTest() : FormViewTest(GetParam()) {}
};

// Every control with a place has its window there, in its parent, scaled for the
// resolution; the boxes and buttons at their exact size.
TEST_P(ScaledFormViewTest, EveryControlAtItsScaledPlace) {
  const TDpiScale scale{GetParam()};
  for (const TControlSpec& control : MainFormTable().Controls) {
    if (!HasPlace(control.Kind)) continue;
    HWND window = Window(control.Name);
    ASSERT_NE(window, nullptr) << control.Name;
    RECT bounds{};
    GetWindowRect(window, &bounds);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&bounds), 2);
    const TPlace place = scale.Place(control.Place);
    EXPECT_EQ(bounds.left, place.Left) << control.Name;
    EXPECT_EQ(bounds.top, place.Top) << control.Name;
    if (control.Kind == TControlKind::Shape || control.Kind == TControlKind::SpeedButton ||
        control.Kind == TControlKind::Panel || control.Kind == TControlKind::Image) {
      EXPECT_EQ(bounds.right - bounds.left, place.Width) << control.Name;
      EXPECT_EQ(bounds.bottom - bounds.top, place.Height) << control.Name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Resolutions, ScaledFormViewTest, testing::Values(96, 144));

TEST_F(FormViewTest, CheckBoxAndRadioRuleKeptInStepBothWays) {
  SendMessageW(Window("AfficheSemaine"), BM_SETCHECK, BST_CHECKED, 0);
  Notify("AfficheSemaine", BN_CLICKED);
  EXPECT_TRUE(form->AfficheSemaine.Checked());

  // "на две недели": the rule clears and greys the week numbers' box at once.
  form->semaine.SetItemIndex(1);
  EXPECT_EQ(SendMessageW(Window("AfficheSemaine"), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_FALSE(IsWindowEnabled(Window("AfficheSemaine")));
}

TEST_F(FormViewTest, NumberFieldFiltersTypingAndKeepsItsRangeOnLeaving) {
  HWND field = Window("MMGauche");
  SendMessageW(field, WM_CHAR, 'x', 0);
  EXPECT_EQ(Text("MMGauche"), "10");
  SetWindowTextW(field, L"5000");
  EXPECT_EQ(form->MMGauche.Value(), 5000);  // as typed until the field is left
  Notify("MMGauche", EN_KILLFOCUS);
  EXPECT_EQ(form->MMGauche.Value(), 1000);
  EXPECT_EQ(Text("MMGauche"), "1000");
}

TEST_F(FormViewTest, FrameChooserSelectionAndTyping) {
  SendMessageW(Window("EncadreJour"), CB_SETCURSEL, 3, 0);
  Notify("EncadreJour", CBN_SELCHANGE);
  EXPECT_EQ(form->EncadreJour.ItemIndex(), 3);
  Notify("EncadreJour", CBN_EDITCHANGE);
  EXPECT_EQ(form->EncadreJour.ItemIndex(), -1);
  form->EncadreJour.SetItemIndex(1);
  EXPECT_EQ(SendMessageW(Window("EncadreJour"), CB_GETCURSEL, 0, 0), 1);
}

TEST_F(FormViewTest, PositionButtonClickPressesItAndSetsTheCode) {
  Click(Window("MMPos1"));
  EXPECT_TRUE(form->MMPos1.Down());
  EXPECT_FALSE(form->SpeedButton3.Down());
  EXPECT_EQ(form->CalendarPosition, pcTopLeft);
}

TEST_F(FormViewTest, HandlerErrorReachesTheErrorBox) {
  fixture.InstallFails = true;
  Click(Window("SpeedButton1"));
  ASSERT_EQ(fixture.Errors.Texts.size(), 1u);
  EXPECT_EQ(fixture.Errors.Texts[0], "Cannot create file \"x\". Access denied.");
  // and the window goes on: the next click is handled too
  Click(Window("MMPos2"));
  EXPECT_EQ(form->CalendarPosition, pcTopRight);
}

TEST_F(FormViewTest, ColourBoxOpensTheDialogAndTakesItsColour) {
  fixture.ColorDialog.Answers.push_back(RGBColor(0, 255, 0));
  SendMessageW(Window("ShapeCouleurPolice"), WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(form->ShapeCouleurPolice.BrushColor(), RGBColor(0, 255, 0));
  EXPECT_EQ(form->Panel1.Font().Color, RGBColor(0, 255, 0));
}

}  // namespace
}  // namespace zorvel
