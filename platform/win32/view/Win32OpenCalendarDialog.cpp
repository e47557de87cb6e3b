#include "platform/win32/view/Win32OpenCalendarDialog.h"

#include "base/Error.h"
#include "platform/win32/view/Win32OpenPictureDialog.h"
#include "ui/table/ControlTable.h"

namespace zorvel {
namespace {

const std::vector<TFileFilter>& CalendarFilters() {
  const TControlSpec* dialog = FindControl(CalendarsFormTable(), "OpenDialog1");
  if (dialog == nullptr) throw TError("The calendar file dialog is missing from the calendars window's table");
  return dialog->Filters;
}

}  // namespace

Win32OpenCalendarDialog::Win32OpenCalendarDialog(const TOwnerWindow& owner)
    : owner_(owner), filter_(OpenFileFilter(CalendarFilters())) {}

bool Win32OpenCalendarDialog::Execute(std::string& fileName) {
  return RunOpenFileDialog(owner_.ForModal(), filter_, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, fileName);
}

}  // namespace zorvel
