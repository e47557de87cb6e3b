#pragma once
#include "ui/Form3.h"

namespace zorvel {

// The platform's view of the calendars dialog. It shows TForm3 on `settings` and returns
// true with the user's new settings stored there on OK; on Cancel or the close box it
// returns false and leaves `settings` alone.
class ICalendarsWindow {
 public:
  virtual ~ICalendarsWindow() = default;
  virtual bool ShowModal(TCalendarsSettings& settings) = 0;
};

}  // namespace zorvel
