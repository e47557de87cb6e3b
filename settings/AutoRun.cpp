#include "settings/AutoRun.h"

namespace zorvel {

bool IsAutoInstallDue(IDateFormat& format, const std::string& lastInstallDate, const TDate& today) {
  return !(today < ParseShortDate(format, lastInstallDate));
}

}  // namespace zorvel
