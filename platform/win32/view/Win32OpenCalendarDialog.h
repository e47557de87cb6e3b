#pragma once
#include <string>

#include "platform/win32/view/Win32OwnerWindow.h"
#include "ui/dialogs/Dialogs.h"

namespace zorvel {

// The system's open-file dialog with the calendars dialog's filter (iCalendar files).
class Win32OpenCalendarDialog : public IOpenCalendarDialog {
 public:
  explicit Win32OpenCalendarDialog(const TOwnerWindow& owner);
  bool Execute(std::string& fileName) override;

 private:
  const TOwnerWindow& owner_;
  std::string filter_;
};

}  // namespace zorvel
