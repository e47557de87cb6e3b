#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/linux/system/RefreshUnitFiles.h"
#include "ui/DailySchedule.h"

namespace zorvel {

// Where the schedule's files go and where the user's service manager listens.
struct TSchedulePlaces {
  std::string ConfigHome;  // $XDG_CONFIG_HOME, by default ~/.config
  std::string RuntimeDir;  // $XDG_RUNTIME_DIR; empty when unset
};
TSchedulePlaces CurrentSchedulePlaces();

// Runs `systemctl` with these arguments; throws TError with its own reason on failure.
using TSystemctl = std::function<void(const std::vector<std::string>& arguments)>;
void RunSystemctl(const std::vector<std::string>& arguments);

// The daily refresh kept by the systemd user manager: a timer and its service in
// ~/.config/systemd/user/, and an autostart entry in ~/.config/autostart/ for log-on.
// Where no user manager answers, the autostart entry alone.
class SystemdDailySchedule : public IDailySchedule {
 public:
  SystemdDailySchedule(std::string program, TSchedulePlaces places, TSystemctl systemctl = RunSystemctl);

  std::string Unavailable() override { return {}; }
  // The files as this program would write them now; reads no more than three files.
  bool IsRegistered(const std::string& startDirectory) override;
  std::string Register(const std::string& startDirectory) override;
  void Unregister(const std::string& startDirectory) override;

 private:
  std::string UnitPath(const std::string& name) const;
  std::string AutostartPath(const std::string& name) const;
  std::string WantsLink(const std::string& timer) const;
  bool UserManagerReachable() const;
  void RegisterUnits(const TRefreshUnitFiles& files);
  void RemoveFiles(const TRefreshUnitFiles& names);

  std::string program_;
  TSchedulePlaces places_;
  TSystemctl systemctl_;
};

}  // namespace zorvel
