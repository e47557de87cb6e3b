#pragma once
#include <string>

#include "base/ShortHash.h"

namespace zorvel {

// Every registration of ours starts its name with one of these: the only way to tell
// ours from the others' in a scheduler's store.
constexpr char kRefreshUnitPrefix[] = "zorvel-refresh-";  // systemd units and the autostart entry
constexpr char kRefreshTaskPrefix[] = "Зорвель — ";       // Task Scheduler tasks (UTF-8)

struct TRefreshUnitNames {
  std::string Service;
  std::string Timer;
  std::string Autostart;
};

// The units are named by their folder, as `escapedFolder` spells it for systemd, so the
// user can tell them apart; a folder too long for systemd's limit on unit names is
// named by its hash instead. The autostart entry is always named by the hash: systemd's
// generator escapes its name once more on desktops that systemd starts.
TRefreshUnitNames RefreshUnitNames(const std::string& folder, const std::string& escapedFolder);

// One task per user and folder: the prefix and a hash of both, given as the system
// compares them (two spellings of one folder give one key), in UTF-16 units.
std::string RefreshTaskName(const std::u16string& userKey, const std::u16string& folderKey);

}  // namespace zorvel
