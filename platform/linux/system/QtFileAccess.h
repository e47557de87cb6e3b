#pragma once
#include "settings/FileAccess.h"

namespace zorvel {

// The settings file on a POSIX file system.
class QtFileAccess : public IFileAccess {
 public:
  std::string CurrentDirectory() override;
  std::string JoinPath(const std::string& directory, const std::string& name) override;
  std::optional<std::string> ReadFileUpTo(const std::string& path, uint64_t sizeLimit) override;
  void ReplaceFile(const std::string& path, const std::string& bytes) override;
};

}  // namespace zorvel
