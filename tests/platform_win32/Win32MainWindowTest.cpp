#include <gtest/gtest.h>

#include <memory>

#include "platform/win32/view/Win32MainWindow.h"
#include "platform/win32/system/Win32Strings.h"

namespace zorvel {
namespace {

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
  EXPECT_EQ(client.right, 752);
  EXPECT_EQ(client.bottom, 597);

  const LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);

  const ULONG_PTR brush = GetClassLongPtrW(handle, GCLP_HBRBACKGROUND);
  EXPECT_EQ(brush, static_cast<ULONG_PTR>(COLOR_BTNFACE + 1));
}

TEST(Win32MainWindow, MenuHoldsOneAboutItemWithoutSubmenu) {
  Win32MainWindow window(GetModuleHandleW(nullptr));
  HMENU menu = GetMenu(window.Handle());
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(GetMenuItemCount(menu), 1);
  EXPECT_EQ(GetSubMenu(menu, 0), nullptr);
  wchar_t text[64] = {};
  GetMenuStringW(menu, 0, text, 64, MF_BYPOSITION);
  EXPECT_EQ(WideToUtf8(text), "О программе");
  // Choosing it must not close or break the window.
  SendMessageW(window.Handle(), WM_COMMAND, GetMenuItemID(menu, 0), 0);
  EXPECT_TRUE(IsWindow(window.Handle()));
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
  MSG message;
  EXPECT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

}  // namespace
}  // namespace zorvel
