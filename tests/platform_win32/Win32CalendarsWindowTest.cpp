#include <gtest/gtest.h>

#include <functional>

#include "platform/win32/system/Win32Strings.h"
#include "platform/win32/view/Win32CalendarsWindow.h"
#include "platform/win32/view/Win32MainWindow.h"
#include "platform/win32/view/Win32ScreenAccess.h"

namespace zorvel {
namespace {

const TCalendarSource A{TSourceRole::Off, "C:\\Calendars\\a.ics"};
const TCalendarSource B{TSourceRole::Work, "https://b.example/b.ics"};

std::string TextOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  return WideToUtf8(text);
}

std::string CellOf(HWND list, int item, int column) {
  wchar_t text[256] = {};
  LVITEMW cell{};
  cell.iSubItem = column;
  cell.pszText = text;
  cell.cchTextMax = 256;
  SendMessageW(list, LVM_GETITEMTEXTW, item, reinterpret_cast<LPARAM>(&cell));
  return WideToUtf8(text);
}

// Whatever the test does inside the modal showing runs from a timer of its loop.
struct TInside {
  static inline std::function<void()> Act;
  static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    Act();
  }
};

struct CalendarsWindowTest : testing::Test {
  CalendarsWindowTest() {
    // A main window of an earlier test ended the loop it never had when it went.
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    owner.Handle = main.Handle();
    main.Show(SW_SHOWNORMAL);
    window.Create();
  }
  bool ShowAndDo(TCalendarsSettings& settings, std::function<void()> act) {
    TInside::Act = std::move(act);
    SetTimer(nullptr, 0, 20, &TInside::Tick);
    return window.ShowModal(settings);
  }
  bool ShowAndDo(TCalendarChoice& choice, std::function<void()> act) {
    TCalendarsSettings settings;
    settings.Calendars = choice;
    const bool ok = ShowAndDo(settings, std::move(act));
    choice = settings.Calendars;
    return ok;
  }
  // A key as the user presses it, through the dialog's own loop.
  void Press(HWND target, WPARAM key) {
    SetFocus(target);
    PostMessageW(target, WM_KEYDOWN, key, 1);
    PostMessageW(target, WM_KEYUP, key, 0xC0000001);
  }
  HWND Child(const char* name) { return window.Child(name); }

  Win32MainWindow main{GetModuleHandleW(nullptr)};
  TOwnerWindow owner;
  Win32ScreenAccess screen;
  Win32CalendarsWindow window{GetModuleHandleW(nullptr), owner,
                              [](const TCalendarSource& s) -> TSourceState {
                                if (s == A) return {"01.01.2027 10:15", ""};
                                if (s == B) return {"", "Сервер не ответил"};
                                return {};
                              },
                              screen};
};

TEST_F(CalendarsWindowTest, ShowsTheRowsModallyAndEnterGivesBackTheChange) {
  TCalendarChoice choice{false, {A, B}};
  bool mainEnabled = true;
  std::vector<std::string> cells;
  const bool ok = ShowAndDo(choice, [&] {
    mainEnabled = IsWindowEnabled(main.Handle());
    HWND list = Child("ListView1");
    for (int item = 0; item < 2; ++item) {
      for (int column = 0; column < 3; ++column) cells.push_back(CellOf(list, item, column));
    }
    // The second row down to the first place, made events, and the holidays ticked.
    LVITEMW state{};
    state.stateMask = state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state));
    SendMessageW(Child("ButtonUp"), BM_CLICK, 0, 0);
    SendMessageW(Child("ComboRole"), CB_SETCURSEL, 2, 0);
    SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Child("ComboRole")), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(Child("ComboRole")));
    SendMessageW(Child("CheckHolidays"), BM_CLICK, 0, 0);
    Press(list, VK_RETURN);
  });
  EXPECT_FALSE(mainEnabled);
  EXPECT_TRUE(IsWindowEnabled(main.Handle()));
  EXPECT_FALSE(IsWindowVisible(window.Handle()));
  EXPECT_EQ(cells, (std::vector<std::string>{"выходные", A.Location, "прочитан 01.01.2027 10:15", "рабочие дни",
                                             B.Location, "Сервер не ответил"}));
  ASSERT_TRUE(ok);
  EXPECT_EQ(choice, (TCalendarChoice{true, {{TSourceRole::Events, B.Location}, A}}));
}

TEST_F(CalendarsWindowTest, BuiltAsTheTableSays) {
  EXPECT_EQ(TextOf(window.Handle()), "Календари");
  EXPECT_EQ(GetWindow(window.Handle(), GW_OWNER), main.Handle());
  RECT client{};
  GetClientRect(window.Handle(), &client);
  EXPECT_EQ(client.right, 600);
  EXPECT_EQ(client.bottom, 458);
  EXPECT_EQ(TextOf(Child("ButtonAddFile")), "Добавить файл…");
  EXPECT_EQ(TextOf(Child("CheckHolidays")), "Праздники России по Трудовому кодексу");
  EXPECT_NE(TextOf(Child("LabelNote")).find("постановлению Правительства"), std::string::npos);
  EXPECT_EQ(GetDlgCtrlID(Child("ButtonOk")), IDOK);
  EXPECT_EQ(GetDlgCtrlID(Child("ButtonCancel")), IDCANCEL);
  EXPECT_EQ(SendMessageW(Child("ComboRole"), CB_GETCOUNT, 0, 0), 3);
}

// Esc, the close box and "Отмена" all leave the choice as it was.
TEST_F(CalendarsWindowTest, CancelInAnyWayLeavesTheChoiceAlone) {
  const std::function<void(CalendarsWindowTest&)> cancels[] = {
      [](CalendarsWindowTest& t) { t.Press(t.Child("EditAddress"), VK_ESCAPE); },
      [](CalendarsWindowTest& t) { PostMessageW(t.window.Handle(), WM_CLOSE, 0, 0); },
      [](CalendarsWindowTest& t) { PostMessageW(t.Child("ButtonCancel"), BM_CLICK, 0, 0); },
  };
  for (const auto& cancel : cancels) {
    const TCalendarChoice before{true, {A, B}};
    TCalendarChoice choice = before;
    const bool ok = ShowAndDo(choice, [&] {
      SendMessageW(Child("ButtonRemove"), BM_CLICK, 0, 0);
      cancel(*this);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(choice, before);
    EXPECT_TRUE(IsWindowEnabled(main.Handle()));
  }
}

// Enter in the address field is OK, with the typed address added first; on a focused push
// button it presses that button.
TEST_F(CalendarsWindowTest, EnterIsOkUnlessAButtonHasTheFocus) {
  TCalendarChoice choice{false, {A, B}};
  bool stayedOpen = false;
  const bool ok = ShowAndDo(choice, [&] {
    SendMessageW(Child("ButtonRemove"), BM_CLICK, 0, 0);  // A goes, B is selected
    Press(Child("ButtonRemove"), VK_RETURN);              // and B goes
    TInside::Act = [&] {
      stayedOpen = IsWindowVisible(window.Handle());
      SetWindowTextW(Child("EditAddress"), L"webcal://c.example/c");
      Press(Child("EditAddress"), VK_RETURN);
    };
    SetTimer(nullptr, 0, 50, &TInside::Tick);
  });
  EXPECT_TRUE(stayedOpen);
  ASSERT_TRUE(ok);
  EXPECT_EQ(choice, (TCalendarChoice{false, {{TSourceRole::Off, "webcal://c.example/c"}}}));
}

const TCalendarsSettings kOwnLook{
    {false, {A}}, {RGBColor(10, 20, 30), RGBColor(40, 50, 60), fkWide, RGBColor(70, 80, 90), 25}, {true, 3}};

// The system's colour dialog, once open: who owns it, and OK pressed on it.
struct TColourDialogAnswer {
  static inline HWND Owner = nullptr;
  static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    HWND dialog = FindWindowW(L"#32770", nullptr);
    Owner = dialog != nullptr ? GetWindow(dialog, GW_OWNER) : nullptr;
    if (dialog != nullptr) PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  }
};

// The events' row shows what it opens on; a box goes through the colour dialog, which
// belongs to this window and opens on black the first time; Enter in a number field is
// OK with the number typed brought within its range.
TEST_F(CalendarsWindowTest, TheEventsRowAndTheAgendaShowAndGiveBackTheirSettings) {
  TCalendarsSettings settings = kOwnLook;
  bool shown = false;
  const bool ok = ShowAndDo(settings, [&] {
    shown = Child("ShapeEventBack") != nullptr && Child("ImageEventText") != nullptr &&
            SendMessageW(Child("ComboEventFrame"), CB_GETCURSEL, 0, 0) == fkWide &&
            TextOf(Child("SpinEventTransparency")) == "25" && TextOf(Child("SpinAgendaLines")) == "3" &&
            SendMessageW(Child("CheckAgenda"), BM_GETCHECK, 0, 0) == BST_CHECKED &&
            IsWindowEnabled(Child("SpinAgendaLines"));
    SetTimer(nullptr, 0, 50, &TColourDialogAnswer::Tick);
    SendMessageW(Child("ShapeEventBack"), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(Child("ShapeEventBack"), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    HWND frame = Child("ComboEventFrame");
    SendMessageW(frame, CB_SETCURSEL, fkDouble, 0);
    SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(frame), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(frame));
    SetWindowTextW(Child("SpinAgendaLines"), L"12");
    Press(Child("SpinAgendaLines"), VK_RETURN);
  });
  EXPECT_TRUE(shown);
  EXPECT_EQ(TColourDialogAnswer::Owner, window.Handle());
  ASSERT_TRUE(ok);
  const TCalendarsSettings edited{
      {false, {A}}, {RGBColor(10, 20, 30), clBlack, fkDouble, RGBColor(70, 80, 90), 25}, {true, 10}};
  EXPECT_EQ(settings, edited);
}

// Untick the agenda and press Esc: its number field had gone grey, and nothing comes back.
TEST_F(CalendarsWindowTest, TheAgendaTickGreysItsLinesAndCancelForgetsIt) {
  TCalendarsSettings settings = kOwnLook;
  bool greyed = false;
  const bool ok = ShowAndDo(settings, [&] {
    SendMessageW(Child("CheckAgenda"), BM_CLICK, 0, 0);
    greyed = !IsWindowEnabled(Child("SpinAgendaLines"));
    Press(Child("EditAddress"), VK_ESCAPE);
  });
  EXPECT_TRUE(greyed);
  EXPECT_FALSE(ok);
  EXPECT_EQ(settings, kOwnLook);
}

}  // namespace
}  // namespace zorvel
