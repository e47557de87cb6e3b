/*
 * Creates real Win32 main windows and reads them back through the Windows API, so what is checked
 * is the state the system holds. The tests cover the frame's style, client size and background,
 * the menu bar with its ticks and greying, first placement and closing. Each test builds its own
 * window, one of them from an altered form table, and two helpers turn captions and menu texts
 * into UTF-8 for comparison with the literals.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/win32/system/Win32Strings.h"
#include "platform/win32/view/Win32MainWindow.h"
#include "ui/controls/MenuItem.h"

namespace zorvel {
namespace {

// A longer caption is cut at 255 characters, since the last place of the buffer holds the
// terminating zero. If the call fails, the zeroed buffer gives an empty string.
std::string WindowCaption(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return WideToUtf8(text);
}

TEST(Win32MainWindow, FrameAsTheFormIsDesigned) {
  Win32MainWindow window(GetModuleHandleW(nullptr));
  HWND handle = window.Handle();
  EXPECT_EQ(WindowCaption(handle), "Зорвель (с изменениями от 21.12.2007)");

  RECT client{};
  GetClientRect(handle, &client);
  // A client rectangle starts at 0, 0, so right and bottom are its width and height.
  EXPECT_EQ(client.right, 752);
  EXPECT_EQ(client.bottom, 597);

  const LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);

  // A window class may name a system colour in place of a brush handle: the colour's index plus
  // one, which keeps index 0 apart from having no brush.
  const ULONG_PTR brush = GetClassLongPtrW(handle, GCLP_HBRBACKGROUND);
  EXPECT_EQ(brush, static_cast<ULONG_PTR>(COLOR_BTNFACE + 1));
}

// Looks the item up by position, not by command; a position outside the menu gives an empty
// string.
std::string MenuText(HMENU menu, int position) {
  wchar_t text[128] = {};
  GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
  return WideToUtf8(text);
}

TEST(Win32MainWindow, MenuBarHoldsTheTablesItemsWithoutSubmenus) {
  Win32MainWindow window(GetModuleHandleW(nullptr));
  HMENU menu = GetMenu(window.Handle());
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(GetMenuItemCount(menu), 4);
  EXPECT_EQ(MenuText(menu, 0), "О программе");
  EXPECT_EQ(MenuText(menu, 1), "Обновлять календарь каждый день");
  EXPECT_EQ(MenuText(menu, 2), "Предварительный просмотр");
  EXPECT_EQ(MenuText(menu, 3), "Календари…");
  for (int item = 0; item < 4; ++item) EXPECT_EQ(GetSubMenu(menu, item), nullptr);
  // Choosing them must not close or break the window.
  for (int item = 0; item < 4; ++item) SendMessageW(window.Handle(), WM_COMMAND, GetMenuItemID(menu, item), 0);
  EXPECT_TRUE(IsWindow(window.Handle()));
}

// The bar draws no tick of its own: the text carries it.
TEST(Win32MainWindow, BoundMenuItemShowsItsTickAndItsGreyedState) {
  Win32MainWindow window(GetModuleHandleW(nullptr));
  TMenuItem item("N2");
  window.BindMenuItem(item);
  HMENU menu = GetMenu(window.Handle());
  const UINT command = GetMenuItemID(menu, 1);
  EXPECT_EQ(MenuText(menu, 1), "Обновлять календарь каждый день");

  item.SetChecked(true);
  EXPECT_EQ(MenuText(menu, 1), "\u221a Обновлять календарь каждый день");
  EXPECT_TRUE(GetMenuState(menu, command, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_EQ(MenuText(menu, 0), "О программе");

  // Greyed first and unticked afterwards: the prefix has to leave the text while the greyed state
  // stays.
  item.SetEnabled(false);
  item.SetChecked(false);
  EXPECT_EQ(MenuText(menu, 1), "Обновлять календарь каждый день");
  EXPECT_TRUE(GetMenuState(menu, command, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_FALSE(GetMenuState(menu, 0, MF_BYPOSITION) & MF_GRAYED);
}

// Caption, client size and menu come from the table handed over.
TEST(Win32MainWindow, FrameFollowsTheTable) {
  TFormSpec table = MainFormTable();
  table.Caption = "Другое окно";
  table.ClientWidth = 500;
  table.ClientHeight = 320;
  // With the table's menu as its parent the extra item joins the bar behind the four others, so it
  // is read at position 4.
  TControlSpec extra;
  extra.Name = "N9";
  extra.Kind = TControlKind::MenuItem;
  extra.Parent = table.Menu;
  extra.Caption = "Третий";
  table.Controls.push_back(extra);
  Win32MainWindow window(GetModuleHandleW(nullptr), SW_SHOWNORMAL, table);
  EXPECT_EQ(WindowCaption(window.Handle()), "Другое окно");
  RECT client{};
  GetClientRect(window.Handle(), &client);
  EXPECT_EQ(client.right, 500);
  EXPECT_EQ(client.bottom, 320);
  EXPECT_EQ(MenuText(GetMenu(window.Handle()), 4), "Третий");
}

TEST(Win32MainWindow, FirstShowingCentresOnTheScreen) {
  Win32MainWindow window(GetModuleHandleW(nullptr));
  window.Show(SW_SHOWNORMAL);
  RECT bounds{};
  GetWindowRect(window.Handle(), &bounds);
  const int width = bounds.right - bounds.left;
  const int height = bounds.bottom - bounds.top;
  EXPECT_EQ(bounds.left, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
  EXPECT_EQ(bounds.top, (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
  RECT client{};
  GetClientRect(window.Handle(), &client);
  EXPECT_EQ(client.right, 752);
  EXPECT_EQ(client.bottom, 597);
}

TEST(Win32MainWindow, ClosingDestroysTheWindowOnce) {
  auto window = std::make_unique<Win32MainWindow>(GetModuleHandleW(nullptr));
  HWND handle = window->Handle();
  SendMessageW(handle, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(handle));
  EXPECT_EQ(window->Handle(), nullptr);
  window.reset();  // must not touch the destroyed window
  // Takes the quit message left by the closing off this thread's queue, so that a later message
  // loop does not meet it.
  MSG message;
  EXPECT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

}  // namespace
}  // namespace zorvel
