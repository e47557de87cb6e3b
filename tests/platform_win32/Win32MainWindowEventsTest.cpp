#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/view/Win32MainWindow.h"
#include "ui/controls/MenuItem.h"

namespace zorvel {
namespace {

struct MainWindowEventsTest : testing::Test {
  MainWindowEventsTest() {
    window.SetEvents({[this] { ++closes; },
                      [this](const std::string& item) { chosen.push_back(item); },
                      [this] { ++resizes; },
                      {},
                      {}});
  }
  UINT Command(int position) const { return GetMenuItemID(GetMenu(window.Handle()), position); }
  void Select(UINT command, UINT flags) {
    SendMessageW(window.Handle(), WM_MENUSELECT, MAKEWPARAM(command, flags),
                 reinterpret_cast<LPARAM>(GetMenu(window.Handle())));
  }
  Win32MainWindow window{GetModuleHandleW(nullptr)};
  int closes = 0, resizes = 0;
  std::vector<std::string> chosen;
};

TEST_F(MainWindowEventsTest, CloseGoesToTheFormAndLeavesTheWindow) {
  SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
  SendMessageW(window.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);  // Alt+F4 and the close box
  EXPECT_EQ(closes, 2);
  EXPECT_TRUE(IsWindow(window.Handle()));
}

TEST_F(MainWindowEventsTest, MenuItemsReachTheFormByTheirNames) {
  SendMessageW(window.Handle(), WM_COMMAND, Command(0), 0);
  SendMessageW(window.Handle(), WM_COMMAND, Command(1), 0);
  SendMessageW(window.Handle(), WM_COMMAND, Command(2), 0);
  SendMessageW(window.Handle(), WM_COMMAND, Command(3), 0);
  EXPECT_EQ(chosen, (std::vector<std::string>{"N1", "N2", "N4", "N3"}));
}

// The system sends no command for a greyed item; chosen with the mouse, the form still
// hears of it (to say why), but not when the keyboard only passed over it.
TEST_F(MainWindowEventsTest, GreyedItemChosenWithTheMouseReachesTheForm) {
  TMenuItem item("N2");
  window.BindMenuItem(item);
  item.SetEnabled(false);
  Select(Command(1), MF_GRAYED | MF_HILITE);
  SendMessageW(window.Handle(), WM_EXITMENULOOP, 0, 0);
  EXPECT_TRUE(chosen.empty());

  Select(Command(1), MF_GRAYED | MF_HILITE | MF_MOUSESELECT);
  SendMessageW(window.Handle(), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);  // the menu closing
  SendMessageW(window.Handle(), WM_EXITMENULOOP, 0, 0);
  EXPECT_EQ(chosen, std::vector<std::string>{"N2"});

  Select(Command(0), MF_HILITE | MF_MOUSESELECT);  // an enabled item sends its command itself
  SendMessageW(window.Handle(), WM_EXITMENULOOP, 0, 0);
  EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(MainWindowEventsTest, SettingTheSizeAsksTheForm) {
  SetWindowPos(window.Handle(), nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(resizes, 0);
  SetWindowPos(window.Handle(), nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(resizes, 1);
}

// The task-bar button says "Зорвель": the main window is owned by the window behind it.
TEST_F(MainWindowEventsTest, StartedMinimisedWaitsOnTheTaskBarUntilRestored) {
  HWND button = GetWindow(window.Handle(), GW_OWNER);
  ASSERT_NE(button, nullptr);
  wchar_t title[32] = {};
  GetWindowTextW(button, title, 32);
  EXPECT_EQ(std::wstring(title), L"\u0417\u043e\u0440\u0432\u0435\u043b\u044c");

  window.Show(SW_SHOWMINNOACTIVE);
  EXPECT_FALSE(IsWindowVisible(window.Handle()));
  EXPECT_TRUE(IsIconic(button));
  resizes = 0;
  SendMessageW(button, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_TRUE(IsWindowVisible(window.Handle()));
  EXPECT_FALSE(IsIconic(button));
  EXPECT_GE(resizes, 1);  // the form's close rule runs on the restore
}

TEST_F(MainWindowEventsTest, HostShowsHidesAndEndsTheLoop) {
  IWindowHost& host = window;
  host.Show();
  EXPECT_TRUE(IsWindowVisible(window.Handle()));
  host.Hide();
  EXPECT_FALSE(IsWindowVisible(window.Handle()));
  host.Terminate();
  MSG message;
  EXPECT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_TRUE(IsWindow(window.Handle()));
}

// Only the task-bar button shows, minimised; the window comes with its restore.
TEST(Win32MainWindowStart, StartedMinimisedWaitsOnTheTaskBar) {
  Win32MainWindow window(GetModuleHandleW(nullptr), SW_SHOWMINNOACTIVE);
  static_cast<IWindowHost&>(window).Show();
  EXPECT_TRUE(IsIconic(GetWindow(window.Handle(), GW_OWNER)));
  EXPECT_FALSE(IsWindowVisible(window.Handle()));
}

}  // namespace
}  // namespace zorvel
