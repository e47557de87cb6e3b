#pragma once
#include "platform/win32/system/Win32Api.h"
#include "settings/FileAccess.h"

namespace zorvel {

// The I/O error number a failed file operation reports: the system's code, except that
// a full disk is "Disk full" whichever of its two codes the system gave.
int IoErrorNumberOf(DWORD systemError);

class Win32FileAccess : public IFileAccess {
 public:
  std::string CurrentDirectory() override;
  std::string JoinPath(const std::string& directory, const std::string& name) override;
  std::optional<std::string> ReadFileUpTo(const std::string& path, uint64_t sizeLimit) override;
  void ReplaceFile(const std::string& path, const std::string& bytes) override;
};

}  // namespace zorvel
