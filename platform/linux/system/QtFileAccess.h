#pragma once
#include "settings/FileAccess.h"

namespace zorvel {

// The settings file on a POSIX file system.
class QtFileAccess : public IFileAccess {
 public:
  std::string CurrentDirectory() override;
  std::string JoinPath(const std::string& directory, const std::string& name) override;
  std::optional<std::string> ReadWholeFile(const std::string& path) override;
  void ReplaceFile(const std::string& path, const std::string& bytes) override;
};

}  // namespace zorvel
