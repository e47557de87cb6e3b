/*
 * Runs the screen access and the modal dialogs against the live Windows desktop, so it needs an
 * interactive session. Pixel reads are checked over a topmost window of known colour. Execute
 * blocks until its dialog closes, so a presser is made first: its thread timer fires inside the
 * dialog's own message loop and posts the button press. The font and filter conversions are tested
 * on plain values, without a window.
 */
#include <gtest/gtest.h>

#include "platform/win32/view/Win32ColorDialog.h"
#include "platform/win32/view/Win32FontDialog.h"
#include "platform/win32/view/Win32OpenPictureDialog.h"
#include "platform/win32/view/Win32ScreenAccess.h"
#include "platform/win32/system/Win32Strings.h"

namespace zorvel {
namespace {

// A borderless window of one colour at a known place on the screen.
class TColouredWindow {
 public:
  // Right and bottom are exclusive: {100, 120, 180, 200} gives an 80 by 80 window covering x 100
  // to 179 and y 120 to 199. DefWindowProcW fills it by erasing with the class brush, so the brush
  // must exist before the class is registered.
  TColouredWindow(RECT place, COLORREF colour) : brush_(CreateSolidBrush(colour)) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = brush_;
    windowClass.lpszClassName = L"ZorvelColouredWindow";
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(WS_EX_TOPMOST, L"ZorvelColouredWindow", L"", WS_POPUP | WS_VISIBLE, place.left, place.top,
                              place.right - place.left, place.bottom - place.top, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    UpdateWindow(window_);
    Pump();
  }
  // The window goes before its class, as a class cannot be unregistered while a window of it
  // exists.
  ~TColouredWindow() {
    DestroyWindow(window_);
    UnregisterClassW(L"ZorvelColouredWindow", GetModuleHandleW(nullptr));
    DeleteObject(brush_);
  }
  // Twenty rounds of 10 ms keep messages moving for about 200 ms, which gives the painted window
  // time to reach the screen before a pixel is read.
  static void Pump() {
    MSG message;
    for (int round = 0; round < 20; ++round) {
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
      Sleep(10);
    }
  }

 private:
  HBRUSH brush_;
  HWND window_;
};

TEST(Win32ScreenAccess, ReadsTheScreenPixelAsDisplayed) {
  TColouredWindow window({100, 120, 180, 200}, RGB(12, 200, 77));
  Win32ScreenAccess screen;
  EXPECT_EQ(screen.ScreenPixel(140, 160), RGBColor(12, 200, 77));
  EXPECT_EQ(screen.ScreenPixel(-5, -5), kInvalidColor);
}

TEST(Win32ScreenAccess, PipetteCursorFromTheResources) {
  Win32ScreenAccess screen;
  TCursorHandle cursor = screen.LoadPipetteCursor();
  ASSERT_NE(cursor, nullptr);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(static_cast<HCURSOR>(cursor), &info));
  EXPECT_FALSE(info.fIcon);
  EXPECT_EQ(info.xHotspot, static_cast<DWORD>(kPipetteHotSpot.X));
  EXPECT_EQ(info.yHotspot, static_cast<DWORD>(kPipetteHotSpot.Y));
  BITMAP mask{};
  GetObjectW(info.hbmMask, sizeof mask, &mask);
  EXPECT_EQ(mask.bmWidth, 32);
  EXPECT_EQ(mask.bmHeight, info.hbmColor ? 32 : 64);  // two-colour: both masks in one
  // GetIconInfo makes these bitmaps for the caller, who must delete them; a two-colour cursor has
  // no colour bitmap.
  DeleteObject(info.hbmMask);
  if (info.hbmColor) DeleteObject(info.hbmColor);

  // Each call hands out a cursor of its own, which may be destroyed.
  TCursorHandle second = screen.LoadPipetteCursor();
  EXPECT_NE(second, cursor);
  screen.SetCursor(cursor);
  EXPECT_EQ(GetCursor(), static_cast<HCURSOR>(cursor));
  SetCursor(nullptr);
  EXPECT_TRUE(DestroyCursor(static_cast<HCURSOR>(second)));
  screen.DestroyCursor(cursor);
}

TEST(Win32ScreenAccess, CursorAndResolution) {
  Win32ScreenAccess screen;
  SetCursorPos(300, 200);
  EXPECT_EQ(screen.CursorPos(), (TPoint{300, 200}));
  EXPECT_EQ(screen.PixelsPerInch(), 96);
}

// Presses a button of the modal dialog the next timer tick finds on this thread.
class TDialogPresser {
 public:
  // button_ is static because the timer and its callbacks carry no object, so only one presser may
  // live at a time. Ticks repeat every 50 ms until the destructor, so a dialog not yet visible is
  // found by a later one.
  explicit TDialogPresser(int button) {
    button_ = button;
    timer_ = SetTimer(nullptr, 0, 50, &TDialogPresser::Tick);
  }
  ~TDialogPresser() { KillTimer(nullptr, timer_); }

 private:
  static BOOL CALLBACK PressIn(HWND window, LPARAM) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    // Posted, not sent, so the enumeration and the tick can return before the dialog handles the
    // press and closes. FALSE then ends the enumeration after one dialog.
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(button_, BN_CLICKED), 0);
    return FALSE;
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) { EnumThreadWindows(GetCurrentThreadId(), PressIn, 0); }
  static inline int button_ = IDOK;
  UINT_PTR timer_;
};

TEST(Win32ColorDialog, ConfirmingKeepsTheColourItOpenedOn) {
  TOwnerWindow owner;
  Win32ColorDialog dialog(owner);
  TColor colour = RGBColor(0, 128, 192);
  TCustomColors custom{};
  custom.fill(clWhite);
  custom[3] = RGBColor(1, 2, 3);
  {
    TDialogPresser press(IDOK);
    ASSERT_TRUE(dialog.Execute(colour, custom));
  }
  EXPECT_EQ(colour, RGBColor(0, 128, 192));
  EXPECT_EQ(custom[3], RGBColor(1, 2, 3));
  {
    TDialogPresser press(IDCANCEL);
    colour = clRed;
    EXPECT_FALSE(dialog.Execute(colour, custom));
  }
  EXPECT_EQ(colour, clRed);
}

TEST(Win32FontDialog, ConfirmingGivesBackTheFontItOpenedOn) {
  TOwnerWindow owner;
  Win32FontDialog dialog(owner);
  TFont font;
  font.Name = "Times New Roman";
  font.Height = -17;
  font.Bold = true;
  font.Charset = RUSSIAN_CHARSET_CODE;
  font.Color = clRed;
  TFont chosen = font;
  {
    TDialogPresser press(IDOK);
    ASSERT_TRUE(dialog.Execute(chosen));
  }
  EXPECT_EQ(chosen.Name, "Times New Roman");
  EXPECT_EQ(chosen.Height, -17);
  EXPECT_TRUE(chosen.Bold);
  EXPECT_FALSE(chosen.Italic);
  EXPECT_EQ(chosen.Color, clRed);  // the dialog offers no colour
}

// FW_HEAVY (900) must count as bold just as FW_BOLD (700) does, since Bold is only a flag. The
// colour must come from start, as LOGFONTA holds none.
TEST(Win32FontDialog, LogFontToFont) {
  struct TCase {
    LONG Weight;
    BYTE Italic;
    bool Bold;
  } cases[] = {{FW_NORMAL, FALSE, false}, {FW_BOLD, FALSE, true}, {FW_NORMAL, TRUE, false}, {FW_HEAVY, TRUE, true}};
  TFont start;
  start.Color = clYellow;
  for (const TCase& c : cases) {
    LOGFONTA logFont{};
    lstrcpyA(logFont.lfFaceName, "Arial");
    logFont.lfHeight = -21;
    logFont.lfWeight = c.Weight;
    logFont.lfItalic = c.Italic;
    logFont.lfCharSet = ANSI_CHARSET;
    logFont.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    const TFont font = FontFromLogFont(logFont, start);
    EXPECT_EQ(font.Name, "Arial");
    EXPECT_EQ(font.Height, -21);
    EXPECT_EQ(font.Bold, c.Bold) << c.Weight;
    EXPECT_EQ(font.Italic, c.Italic != FALSE);
    EXPECT_EQ(font.Charset, ANSI_CHARSET);
    // VARIABLE_PITCH | FF_SWISS is 0x22, whose low two bits are 2; TFont numbers the pitches its
    // own way, so 1 is expected.
    EXPECT_EQ(font.Pitch, 1);
    EXPECT_EQ(font.Color, clYellow);
  }
}

TEST(Win32OpenPictureDialog, FilterOfThePictureTypes) {
  const std::string filter = OpenFileFilter(
      {{"Все изображения", "*.jpg;*.bmp"}, {"Изображение JPEG", "*.jpg"}, {"Точечный рисунок", "*.bmp"}});
  std::vector<std::string> parts;
  // The filter is a run of null-ended strings, label then pattern, closed by an empty one. Each
  // step skips the last part and its null, so three types give six parts.
  for (size_t at = 0; at < filter.size() && filter[at] != '\0'; at += parts.back().size() + 1)
    parts.push_back(filter.c_str() + at);
  ASSERT_EQ(parts.size(), 6u);
  EXPECT_EQ(SystemToUtf8(parts[0]), "Все изображения (*.jpg;*.bmp)");
  EXPECT_EQ(parts[1], "*.jpg;*.bmp");
  EXPECT_EQ(SystemToUtf8(parts[2]), "Изображение JPEG (*.jpg)");
  EXPECT_EQ(parts[5], "*.bmp");
  EXPECT_EQ(filter.substr(filter.size() - 2), std::string(2, '\0'));
}

TEST(Win32OpenPictureDialog, OpensOnTheNameAndKeepsItOnCancel) {
  TOwnerWindow owner;
  Win32OpenPictureDialog dialog(owner);
  std::string name = "C:\\windows\\nothing-here.bmp";
  TDialogPresser press(IDCANCEL);
  EXPECT_FALSE(dialog.Execute(name));
  EXPECT_EQ(name, "C:\\windows\\nothing-here.bmp");
}

}  // namespace
}  // namespace zorvel
