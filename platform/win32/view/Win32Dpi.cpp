/*
 * Finds out the resolution windows are shown at and sizes their frames for it, using newer system
 * calls where they exist and older ones elsewhere. Each newer call is fetched by Lookup, and a
 * null pointer or a failed call leads on to the older way.
 */
#include "platform/win32/view/Win32Dpi.h"

namespace zorvel {
namespace {

// From the system's own headers, which the cross compiler's may predate.
const auto kPerMonitorAwareV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));
constexpr int kProcessPerMonitorDpiAware = 2;

// Null when the library or the function is absent. A library loaded here is never freed, so the
// pointers that callers keep in statics stay valid.
template <class Function>
Function Lookup(const wchar_t* module, const char* name) {
  HMODULE library = GetModuleHandleW(module);
  if (library == nullptr) library = LoadLibraryW(module);
  if (library == nullptr) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

}  // namespace

void DeclareDpiAwareness() {
  using TSetContext = BOOL(WINAPI*)(HANDLE);
  using TSetAwareness = HRESULT(WINAPI*)(int);
  // The attempts run from newest to oldest and stop at the first success.
  if (auto setContext = Lookup<TSetContext>(L"user32.dll", "SetProcessDpiAwarenessContext")) {
    if (setContext(kPerMonitorAwareV2)) return;
  }
  if (auto setAwareness = Lookup<TSetAwareness>(L"shcore.dll", "SetProcessDpiAwareness")) {
    if (SUCCEEDED(setAwareness(kProcessPerMonitorDpiAware))) return;
  }
  SetProcessDPIAware();
}

int WindowDpi(HWND window) {
  using TGetDpi = UINT(WINAPI*)(HWND);
  static const auto getDpi = Lookup<TGetDpi>(L"user32.dll", "GetDpiForWindow");
  if (getDpi != nullptr && window != nullptr) {
    // A result of 0 means failure and falls through to the screen's value.
    if (const UINT dpi = getDpi(window)) return static_cast<int>(dpi);
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kDesignDpi;
}

SIZE FrameSizeForClient(int width, int height, DWORD style, bool menu, int dpi) {
  using TAdjust = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto adjustForDpi = Lookup<TAdjust>(L"user32.dll", "AdjustWindowRectExForDpi");
  RECT frame{0, 0, width, height};
  if (adjustForDpi == nullptr || !adjustForDpi(&frame, style, menu, 0, static_cast<UINT>(dpi))) {
    AdjustWindowRectEx(&frame, style, menu, 0);
  }
  // The adjusted rectangle grows outwards from 0,0, so left and top may be negative: a 400 wide
  // client with 8 pixel borders gives -8 to 408, a width of 416.
  return {frame.right - frame.left, frame.bottom - frame.top};
}

}  // namespace zorvel
