#include "settings/AutoRun.h"

#include "settings/StoredDate.h"

namespace zorvel {

bool IsAutoInstallDue(IDateFormat& format, const std::string& lastInstallDate, const TDate& today) {
  // An unreadable date counts as today's: a start at log-on must never wait for someone
  // to answer a message box, and an install too many costs nothing.
  return !(today < ReadStoredDate(format, lastInstallDate, today).value_or(today));
}

bool IsRefreshDue(IDateFormat& format, const std::string& lastInstallDate, const TDate& today) {
  const std::optional<TDate> last = ReadStoredDate(format, lastInstallDate, today);
  return !last || *last < today;
}

}  // namespace zorvel
