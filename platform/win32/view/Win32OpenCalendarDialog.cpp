#include "platform/win32/view/Win32OpenCalendarDialog.h"

#include <commdlg.h>

#include <algorithm>

#include "base/Error.h"
#include "platform/win32/view/Win32OpenPictureDialog.h"
#include "ui/table/ControlTable.h"

namespace zorvel {
namespace {

// Long paths are allowed by the system even where MAX_PATH is not.
constexpr size_t kFileNameCapacity = 32768;

const std::vector<TFileFilter>& CalendarFilters() {
  const TControlSpec* dialog = FindControl(CalendarsFormTable(), "OpenDialog1");
  if (dialog == nullptr) throw TError("The calendar file dialog is missing from the calendars window's table");
  return dialog->Filters;
}

}  // namespace

Win32OpenCalendarDialog::Win32OpenCalendarDialog(const TOwnerWindow& owner)
    : owner_(owner), filter_(OpenFileFilter(CalendarFilters())) {}

bool Win32OpenCalendarDialog::Execute(std::string& fileName) {
  std::string buffer(kFileNameCapacity, '\0');
  std::copy_n(fileName.begin(), std::min(fileName.size(), buffer.size() - 1), buffer.begin());
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner_.ForModal();
  dialog.lpstrFilter = filter_.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = buffer.data();
  dialog.nMaxFile = static_cast<DWORD>(buffer.size());
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
  if (!GetOpenFileNameA(&dialog)) return false;
  fileName = buffer.c_str();
  return true;
}

}  // namespace zorvel
