/*
 * Drives a real about window over a real main window and checks its text, styles, colours and
 * closing. ShowModal does not return until the window closes, so each test that calls it first
 * posts a message or starts a timer for the modal loop to pick up. The timer callbacks get no
 * context argument, so they trade handles and results with the tests through static fields. The
 * fixture builds both windows anew for each test.
 */
#include <gtest/gtest.h>

#include "platform/win32/system/Win32Strings.h"
#include "platform/win32/view/Win32AboutWindow.h"
#include "platform/win32/view/Win32MainWindow.h"
#include "tests/ui/AboutKeyCases.h"

namespace zorvel {
namespace {

// The buffer has one character more than the text because GetWindowTextW also writes a terminator;
// the final resize drops it.
std::string TextOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  return WideToUtf8(text);
}

// Joined with CR LF, the line break of a multiline edit control, and none after the last line:
// "a", "b" gives "a\r\nb".
std::string ExpectedMemoText() {
  std::string text;
  for (const std::string& line : TForm2::MemoLines()) text += (text.empty() ? "" : "\r\n") + line;
  return text;
}

// The about window over a shown main window, as the program has them.
struct AboutWindowTest : testing::Test {
  AboutWindowTest() {
    // A main window of an earlier test ended the loop it never had when it went.
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    // Set before Create, which needs the handle to make the main window the owner.
    owner.Handle = main.Handle();
    about.Create();
  }
  // Showing a window costs wine seconds on a bare X server: only tests that need the
  // main window on the screen show it.
  void ShowMain() { main.Show(SW_SHOWNORMAL); }
  // Posts a message that the modal loop will find.
  void ShowModalThenPost(HWND target, UINT message, WPARAM wParam) {
    // Posted before the call because ShowModal blocks; a null target puts the message in this
    // thread's own queue.
    PostMessageW(target, message, wParam, 0);
    about.ShowModal();
  }

  // The order matters: about keeps working with owner and form, so it is constructed after them
  // and destroyed before them.
  Win32MainWindow main{GetModuleHandleW(nullptr)};
  TOwnerWindow owner;
  TForm2 form;
  Win32AboutWindow about{GetModuleHandleW(nullptr), owner, form};
};

TEST_F(AboutWindowTest, BuiltAsTheFormIsDesigned) {
  HWND window = about.Handle();
  EXPECT_EQ(TextOf(window), "О программе");
  EXPECT_FALSE(IsWindowVisible(window));
  EXPECT_EQ(GetWindow(window, GW_OWNER), main.Handle());
  RECT client{};
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 723);
  EXPECT_EQ(client.bottom, 688);
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));

  EXPECT_EQ(TextOf(about.Memo()), ExpectedMemoText());
  const LONG_PTR memoStyle = GetWindowLongPtrW(about.Memo(), GWL_STYLE);
  EXPECT_TRUE(memoStyle & ES_MULTILINE);
  EXPECT_TRUE(memoStyle & ES_READONLY);
  EXPECT_FALSE(memoStyle & (ES_AUTOHSCROLL | WS_HSCROLL | WS_VSCROLL));
  EXPECT_EQ(TextOf(about.ExitButton()), "ВЫХОД");

  LOGFONTW font{};
  // The font still belongs to the control, so it is not deleted here.
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(about.Memo(), WM_GETFONT, 0, 0)), sizeof font, &font);
  EXPECT_EQ(std::wstring(font.lfFaceName), L"Times New Roman");
  // A negative height measures the characters without internal leading: 16 pixels, which is 12
  // points at 96 dpi.
  EXPECT_EQ(font.lfHeight, -16);
  EXPECT_EQ(font.lfWeight, FW_BOLD);
  EXPECT_EQ(font.lfCharSet, RUSSIAN_CHARSET);
}

TEST_F(AboutWindowTest, MemoIsMaroonWithYellowText) {
  HDC dc = GetDC(about.Memo());
  // A read-only edit control asks its parent for colours with this message, not WM_CTLCOLOREDIT.
  // The answer comes in two parts: colours set on the dc for the text, and a brush for the rest of
  // the area.
  const LRESULT brush = SendMessageW(about.Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                     reinterpret_cast<LPARAM>(about.Memo()));
  EXPECT_EQ(GetTextColor(dc), RGB(255, 255, 0));
  EXPECT_EQ(GetBkColor(dc), RGB(128, 0, 0));
  LOGBRUSH fill{};
  GetObjectW(reinterpret_cast<HBRUSH>(brush), sizeof fill, &fill);
  EXPECT_EQ(fill.lbColor, RGB(128, 0, 0));
  ReleaseDC(about.Memo(), dc);
}

TEST_F(AboutWindowTest, TypingChangesNothing) {
  SendMessageW(about.Memo(), WM_CHAR, L'x', 0);
  SendMessageW(about.Memo(), WM_KEYDOWN, VK_DELETE, 0);
  EXPECT_EQ(TextOf(about.Memo()), ExpectedMemoText());
}

TEST_F(AboutWindowTest, ExitButtonAndCloseBoxBothEndTheModalShowing) {
  // The low word carries the button's id and the high word the click. No button handle goes along
  // in lParam, so the id alone must be enough.
  const std::pair<UINT, WPARAM> closings[] = {{WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(about.ExitButton()), BN_CLICKED)},
                                              {WM_CLOSE, 0}};
  ShowMain();
  // The second round also proves that a hidden window can be shown again.
  for (const auto& [message, wParam] : closings) {
    ShowModalThenPost(about.Handle(), message, wParam);
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(IsWindowVisible(about.Handle()));
    EXPECT_TRUE(IsWindow(about.Handle()));  // hidden, never destroyed
    EXPECT_TRUE(IsWindowEnabled(main.Handle()));
  }
  EXPECT_EQ(TextOf(about.Memo()), ExpectedMemoText());
}

// The main window takes no input while the about window is up, and the about window
// stands centred over it.
struct TModalProbe {
  static inline HWND Main = nullptr;
  static inline HWND About = nullptr;
  // Starts at the value that fails the test, so only a reading taken by Tick can pass it.
  static inline bool MainEnabled = true;
  static inline RECT AboutBounds{};
  static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
    // A timer repeats until killed.
    KillTimer(nullptr, timer);
    MainEnabled = IsWindowEnabled(Main);
    GetWindowRect(About, &AboutBounds);
    PostMessageW(About, WM_CLOSE, 0, 0);
  }
};

TEST_F(AboutWindowTest, ModalOverTheMainWindowAndCentredOnIt) {
  ShowMain();
  TModalProbe::Main = main.Handle();
  TModalProbe::About = about.Handle();
  // Nothing fires until ShowModal's own loop dispatches the timer message, so Tick runs while the
  // window is up.
  SetTimer(nullptr, 0, 20, &TModalProbe::Tick);
  about.ShowModal();
  EXPECT_FALSE(TModalProbe::MainEnabled);
  EXPECT_TRUE(IsWindowEnabled(main.Handle()));
  RECT mainBounds{};
  GetWindowRect(main.Handle(), &mainBounds);
  const RECT& a = TModalProbe::AboutBounds;
  // One pixel is allowed for odd differences: 729 over 800 leaves 71 to split, so the window may
  // span 35 to 764, whose middle comes out as 399 against 400.
  EXPECT_NEAR((a.left + a.right) / 2, (mainBounds.left + mainBounds.right) / 2, 1);
  EXPECT_NEAR((a.top + a.bottom) / 2, (mainBounds.top + mainBounds.bottom) / 2, 1);
}

// A key pressed inside the modal showing, through its own loop; a window the key left
// open is closed by its close box a moment later.
struct TKeyProbe {
  static inline HWND Target = nullptr;
  static inline HWND About = nullptr;
  static inline WPARAM Key = 0;
  static inline UINT_PTR Later = 0;
  static inline bool StayedOpen = false;
  static void CALLBACK Press(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    SetFocus(Target);
    PostMessageW(Target, WM_KEYDOWN, Key, 1);
    PostMessageW(Target, WM_KEYUP, Key, 0xC0000001);
    // If the key closes the window, the loop ends before this timer is due and Look does not run.
    Later = SetTimer(nullptr, 0, 200, &Look);
  }
  static void CALLBACK Look(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    StayedOpen = true;
    PostMessageW(About, WM_CLOSE, 0, 0);
  }
};

TEST_F(AboutWindowTest, EnterPressesTheFocusedButtonAndEscClosesNothing) {
  ShowMain();
  for (const TAboutKeyCase& test : kAboutKeyCases) {
    TKeyProbe::Target = test.Focus == TAboutFocus::Text ? about.Memo() : about.ExitButton();
    TKeyProbe::About = about.Handle();
    TKeyProbe::Key = test.Key == TDialogKey::Enter ? VK_RETURN : VK_ESCAPE;
    // Static fields outlive a round, so the last result has to be cleared.
    TKeyProbe::StayedOpen = false;
    SetTimer(nullptr, 0, 20, &TKeyProbe::Press);
    about.ShowModal();
    // Stops a timer still pending after the key closed the window; otherwise it could fire in the
    // next round and report that one as left open.
    KillTimer(nullptr, TKeyProbe::Later);
    EXPECT_EQ(!TKeyProbe::StayedOpen, test.Closes) << test.Name;
    EXPECT_FALSE(IsWindowVisible(about.Handle())) << test.Name;
    EXPECT_EQ(TextOf(about.Memo()), ExpectedMemoText()) << test.Name;
  }
}

TEST_F(AboutWindowTest, AQuitDuringTheShowingReachesTheMainLoop) {
  // The modal loop takes the quit out of the queue, so it has to end the showing and post the quit
  // again with its exit code, 3, for the outer loop.
  ShowModalThenPost(nullptr, WM_QUIT, 3);
  EXPECT_FALSE(form.Visible());
  MSG message;
  ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(message.wParam, 3u);
}

}  // namespace
}  // namespace zorvel
