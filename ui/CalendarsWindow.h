#pragma once
#include "calendars/CalendarSource.h"

namespace zorvel {

// The platform's view of the calendars dialog. It shows TForm3 on `choice` and returns
// true with the user's new choice stored there on OK; on Cancel or the close box it
// returns false and leaves `choice` alone.
class ICalendarsWindow {
 public:
  virtual ~ICalendarsWindow() = default;
  virtual bool ShowModal(TCalendarChoice& choice) = 0;
};

}  // namespace zorvel
