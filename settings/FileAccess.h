#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace zorvel {

// The settings file is ten short lines. Anything far larger is no settings file, and
// reading it whole could take all memory.
constexpr uint64_t kSettingsFileSizeLimit = 64 * 1024;

// The file system as the settings file uses it. Paths and contents are system text.
class IFileAccess {
 public:
  virtual ~IFileAccess() = default;
  virtual std::string CurrentDirectory() = 0;
  // `directory` followed by the platform's separator and `name` (a root directory then
  // gives a doubled separator, which the file system accepts).
  virtual std::string JoinPath(const std::string& directory, const std::string& name) = 0;
  // The whole file, or nothing when it cannot be opened for reading for any reason. A
  // file that opens but cannot be read throws TIoError; so does one that is no plain
  // file (a pipe or a device: "File access denied") or is larger than
  // kSettingsFileSizeLimit (kIoFileTooLarge), which is refused before any byte is read.
  std::optional<std::string> ReadWholeFile(const std::string& path) {
    return ReadFileUpTo(path, kSettingsFileSizeLimit);
  }
  // ReadWholeFile with another bound: a file larger than `sizeLimit` throws kIoFileTooLarge.
  virtual std::optional<std::string> ReadFileUpTo(const std::string& path, uint64_t sizeLimit) = 0;
  // Writes the bytes beside `path` and renames them over it, so that a failure at any
  // point leaves the previous file whole. Throws TIoError (settings/IoError.h) with the
  // platform's error number.
  virtual void ReplaceFile(const std::string& path, const std::string& bytes) = 0;
};

}  // namespace zorvel
