#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zorvel {

// Stands in for pcmanfm, pcmanfm-qt or swaymsg: notes the arguments of every run, one a
// line, and ends with the status given.
class TFakeProgram {
 public:
  TFakeProgram(const std::string& name, int status) {
    char folder[] = "/tmp/zorvel-fakebin-XXXXXX";
    folder_ = mkdtemp(folder);
    std::ofstream(folder_ / name) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$(dirname \"$0\")/arguments\"\n"
                                  << "echo 'cannot reach the desktop' >&2\nexit " << status << "\n";
    std::filesystem::permissions(folder_ / name, std::filesystem::perms(0755));
    savedPath_ = std::getenv("PATH");
    setenv("PATH", (folder_.string() + ":" + savedPath_).c_str(), 1);
  }
  ~TFakeProgram() {
    setenv("PATH", savedPath_.c_str(), 1);
    std::filesystem::remove_all(folder_);
  }
  std::string Arguments() const {
    std::ifstream file(folder_ / "arguments");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path folder_;
  std::string savedPath_;
};

}  // namespace zorvel
