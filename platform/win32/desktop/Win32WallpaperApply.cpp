#include "platform/win32/desktop/Win32WallpaperApply.h"

// shlobj.h declares IActiveDesktop only after wininet.h, which needs windows.h first.
// clang-format off
#include "platform/win32/system/Win32Api.h"
#include <wininet.h>
#include <shlobj.h>
// clang-format on

#include "base/Error.h"
#include "platform/win32/desktop/Win32ShellVersion.h"
#include "platform/win32/system/Win32Com.h"
#include "platform/win32/system/Win32ErrorText.h"

namespace zorvel {
namespace {

// AD_APPLY_SAVE | AD_APPLY_HTMLGEN | AD_APPLY_REFRESH | AD_APPLY_FORCE
constexpr DWORD kApplyEverything = 0x0F;
// SPIF_UPDATEINIFILE plus 4; the broadcast flag stays off, the icon view is told below.
constexpr UINT kWallpaperUpdateFlags = 5;

// A failure is told in the system's own words for its COM error.
void ApplyThroughActiveDesktop(const CLSID& activeDesktop) {
  TComPtr<IActiveDesktop> desktop;
  HRESULT result =
      CoCreateInstance(activeDesktop, nullptr, CLSCTX_INPROC_SERVER, IID_IActiveDesktop, desktop.ReceiveVoid());
  if (SUCCEEDED(result) && !desktop) result = E_NOINTERFACE;
  if (FAILED(result)) {
    const std::string text = SystemErrorText(static_cast<DWORD>(result));
    throw TError(text.empty() ? ComErrorText(result) : text);
  }
  // The shell reads the wallpaper's path from the registry; the status tells nothing we
  // could act on.
  desktop->ApplyChanges(kApplyEverything);
}

}  // namespace

TShellParts SystemShellParts() { return {ShellLibraryPath(), CLSID_ActiveDesktop}; }

void ApplyWallpaperThroughShell(HWND desktopListView) {
  ApplyWallpaperThroughShell(desktopListView, SystemShellParts());
}

void ApplyWallpaperThroughShell(HWND desktopListView, const TShellParts& shell) {
  if (LibraryHasActiveDesktop(shell.Library)) {
    ApplyThroughActiveDesktop(shell.ActiveDesktop);
  } else {
    SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, nullptr, kWallpaperUpdateFlags);
  }
  NotifyDesktopListView(desktopListView);
}

void NotifyDesktopListView(HWND desktopListView) {
  if (desktopListView != nullptr) SendMessageA(desktopListView, WM_WININICHANGE, 0, 0);
}

}  // namespace zorvel
