/*
 * Shows the newest render, or the error that replaced it, in a window made on the first Show and
 * merely hidden by Close. While it is open a timer calls Tick, which drives the controller;
 * finished results are fetched by TakeResult, either from that tick or from the message Wake
 * posts. A new result replaces canvas_ and error_ together and drops the cached frame, which the
 * next paint composes again. Apart from Wake, which touches only the atomic wakeTarget_, the
 * methods work on unguarded state and belong to the window's thread.
 */
#include "platform/win32/view/Win32PreviewWindow.h"

#include <exception>

#include "base/Error.h"
#include "platform/win32/graphics/Win32DibInfo.h"
#include "platform/win32/system/Win32Strings.h"
#include "platform/win32/view/Win32FormClass.h"
#include "ui/PreviewPlace.h"

namespace zorvel {
namespace {

constexpr wchar_t kWindowClass[] = L"TPreviewForm";
constexpr UINT kRenderFinished = WM_APP + 1;
constexpr UINT_PTR kTickTimer = 1;

// The canvas's pixels straight from its bits: the device context it was drawn in
// belongs to the worker's thread and is never selected into one of ours.
void DrawScaled(HDC target, IBitmapDevice& canvas, const RECT& client) {
  const TRaster raster = canvas.Raster();
  const TRect place = FitCentred({raster.Width, raster.Height}, {client.right, client.bottom});
  // Nothing to draw when the fitted picture has no width.
  if (place.Right <= place.Left) return;
  const BITMAPINFO info = TopDownDibInfo(raster.Width, raster.Height);
  // Averaged, not dropped pixels: the calendar's thin lines and small digits stay.
  SetStretchBltMode(target, HALFTONE);
  // GDI asks for the brush origin to be set after choosing HALFTONE, otherwise the halftone brush
  // can be misaligned.
  SetBrushOrgEx(target, 0, 0, nullptr);
  StretchDIBits(target, place.Left, place.Top, place.Right - place.Left, place.Bottom - place.Top, 0, 0, raster.Width,
                raster.Height, raster.Bits, &info, DIB_RGB_COLORS, SRCCOPY);
}

// The reason as the error box shows it: our errors carry paths and system messages in the
// system's text.
void DrawError(HDC target, const std::string& error, const RECT& client) {
  const std::wstring text = SystemToWide(error);
  const HGDIOBJ oldFont = SelectObject(target, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(target, TRANSPARENT);
  SetTextColor(target, GetSysColor(COLOR_WINDOWTEXT));
  constexpr int kMargin = 12;
  RECT box{client.left + kMargin, client.top + kMargin, client.right - kMargin, client.bottom - kMargin};
  // DT_VCENTER works for single lines only, so wrapped text is measured first and the box moved
  // down by half the spare height: 200 pixels of room and 60 of text give a shift of 70. Text
  // taller than the box gives no positive shift and starts at the top margin.
  RECT measured = box;
  const UINT format = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
  DrawTextW(target, text.c_str(), static_cast<int>(text.size()), &measured, format | DT_CALCRECT);
  const int shift = ((box.bottom - box.top) - (measured.bottom - measured.top)) / 2;
  if (shift > 0) box.top += shift;
  DrawTextW(target, text.c_str(), static_cast<int>(text.size()), &box, format);
  SelectObject(target, oldFont);
}

}  // namespace

Win32PreviewWindow::Win32PreviewWindow(HINSTANCE instance, const TOwnerWindow& owner)
    : instance_(instance), owner_(owner) {}

// DestroyWindow delivers WM_DESTROY before it returns, and that handler calls Stop on the
// controller, so an attached controller must still be alive here.
Win32PreviewWindow::~Win32PreviewWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
  DropFrame();
}

void Win32PreviewWindow::Wake() {
  // The target is null before WM_CREATE and again from WM_DESTROY on, and a wake in those times is
  // simply dropped. PostMessageW does not wait for the window's thread, so the caller is not held
  // up by painting.
  if (HWND target = wakeTarget_.load()) PostMessageW(target, kRenderFinished, 0, 0);
}

void Win32PreviewWindow::Create() {
  if (window_ != nullptr) return;
  RegisterFormClass(instance_, &ObjectWindowProc<Win32PreviewWindow>, kWindowClass);
  // The return value is not kept: window_ is filled in while the call runs, by way of the `this`
  // passed as creation parameter, and the check below relies on that.
  CreateWindowExW(0, kWindowClass, Utf8ToWide(kPreviewWindowCaption).c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner_.Handle, nullptr, instance_, this);
  if (window_ == nullptr) throw TError("Error creating window");
  // Once: opened again, it keeps the place and size the user gave it.
  PlaceOnScreen();
}

void Win32PreviewWindow::Show() {
  Create();
  // An open window is only restored and brought forward; its timer is already running.
  if (IsWindowVisible(window_)) {
    if (IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
    SetForegroundWindow(window_);
    BringWindowToTop(window_);
    return;
  }
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
  SetTimer(window_, kTickTimer, kPreviewTickMilliseconds, nullptr);
  // The first tick comes at once instead of one timer period later. It has to follow ShowWindow,
  // because TakeResult ignores a hidden window.
  Tick();
}

// Half the primary screen's work area each way, in its middle.
void Win32PreviewWindow::PlaceOnScreen() {
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  // The full screen size set above remains as the fallback if this call fails.
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  const int width = (area.right - area.left) / 2;
  const int height = (area.bottom - area.top) / 2;
  SetWindowPos(window_, nullptr, area.left + (area.right - area.left - width) / 2,
               area.top + (area.bottom - area.top - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32PreviewWindow::Close() {
  // Ticks end before the controller is stopped. A kRenderFinished still in the queue can arrive
  // after the window is hidden; TakeResult then returns without taking anything, so the cleared
  // state stays clear.
  KillTimer(window_, kTickTimer);
  if (controller_ != nullptr) controller_->Stop();
  canvas_.reset();
  error_.clear();
  DropFrame();
  ShowWindow(window_, SW_HIDE);
  if (owner_.ForModal() != nullptr) SetActiveWindow(owner_.Handle);
}

void Win32PreviewWindow::Tick() {
  if (controller_ == nullptr) return;
  try {
    controller_->Tick();
  } catch (const std::exception& error) {
    // The canvas has to go, since ComposeFrame prefers it to the error text. The exception ends
    // here and becomes the window's content; a result that is already waiting still replaces it in
    // TakeResult below.
    canvas_.reset();
    error_ = error.what();
    DropFrame();
    InvalidateRect(window_, nullptr, FALSE);
  }
  TakeResult();
}

void Win32PreviewWindow::TakeResult() {
  // The result stays with the controller while the window is hidden.
  if (controller_ == nullptr || !IsWindowVisible(window_)) return;
  std::optional<TPreviewResult> result = controller_->TakeResult();
  if (!result) return;
  canvas_ = std::move(result->Canvas);
  error_ = std::move(result->Error);
  DropFrame();
  InvalidateRect(window_, nullptr, FALSE);
}

// Can be called repeatedly, with or without a frame. The bitmap must not be selected into a device
// context when it is deleted, which is why Paint puts the old one back each time.
void Win32PreviewWindow::DropFrame() {
  if (frame_ != nullptr) DeleteObject(frame_);
  frame_ = nullptr;
  frameSize_ = {};
}

void Win32PreviewWindow::ComposeFrame(HDC frame, const RECT& client) {
  FillRect(frame, &client, GetSysColorBrush(COLOR_WINDOW));
  if (canvas_) {
    DrawScaled(frame, *canvas_, client);
  } else if (!error_.empty()) {
    DrawError(frame, error_, client);
  }
}

void Win32PreviewWindow::Paint(HDC target) {
  RECT client{};
  GetClientRect(window_, &client);
  if (client.right <= 0 || client.bottom <= 0) return;
  HDC memory = CreateCompatibleDC(target);
  // Composing is the costly step and happens only after DropFrame or when the client size differs.
  // Going from 400 by 300 to 500 by 300 scales the canvas again; uncovering the window at an
  // unchanged size only copies the frame.
  if (frame_ == nullptr || frameSize_.cx != client.right || frameSize_.cy != client.bottom) {
    DropFrame();
    frame_ = CreateCompatibleBitmap(target, client.right, client.bottom);
    frameSize_ = {client.right, client.bottom};
    const HGDIOBJ old = SelectObject(memory, frame_);
    ComposeFrame(memory, client);
    SelectObject(memory, old);
  }
  const HGDIOBJ old = SelectObject(memory, frame_);
  BitBlt(target, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
}

LRESULT Win32PreviewWindow::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      wakeTarget_ = window;
      break;
    case WM_DESTROY:
      wakeTarget_ = nullptr;
      KillTimer(window, kTickTimer);
      if (controller_ != nullptr) controller_->Stop();
      break;
    case WM_TIMER:
      if (wParam == kTickTimer) Tick();
      return 0;
    case kRenderFinished:
      TakeResult();
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) Close();
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the frame covers the whole client area
    case WM_SIZE:
      // The picture is fitted to the whole client area, so a new size makes all of it stale, not
      // just the strip that was uncovered.
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      Paint(dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      // Here the sender supplies the device context in wParam, so there is no BeginPaint.
      Paint(reinterpret_cast<HDC>(wParam));
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace zorvel
