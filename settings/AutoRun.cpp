#include "settings/AutoRun.h"

namespace zorvel {

bool IsAutoInstallDue(IDateFormat& format, const std::string& lastInstallDate, const TDate& today) {
  return !(today < ParseShortDate(format, lastInstallDate));
}

bool IsRefreshDue(IDateFormat& format, const std::string& lastInstallDate, const TDate& today) {
  const std::optional<TDate> last = format.TextToDate(lastInstallDate);
  return !last || *last < today;
}

}  // namespace zorvel
