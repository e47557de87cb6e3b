#pragma once
#include <string>

namespace zorvel {

// The system's own scheduler, asked to start this program with --refresh in a start
// folder when the day changes, at log-on and when the session comes back. Nothing of it
// lives in the settings file: what is registered is read back from the system.
class IDailySchedule {
 public:
  virtual ~IDailySchedule() = default;
  // Empty when this system can keep the schedule; otherwise why it cannot (UTF-8, for
  // the menu item's hint).
  virtual std::string Unavailable() = 0;
  virtual bool IsRegistered(const std::string& startDirectory) = 0;
  // Throws TError with the system's own reason. Returns a note for the user when only
  // part of the schedule could be kept (UTF-8), otherwise an empty text.
  virtual std::string Register(const std::string& startDirectory) = 0;
  // Removes everything Register wrote; throws TError with the system's reason.
  virtual void Unregister(const std::string& startDirectory) = 0;
};

}  // namespace zorvel
