// A folder of the test's own in the system's temporary folder, made as mktemp makes one
// (a fresh random name, taken only if nobody has it) and removed with what it holds.
#pragma once
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace zorvel {

class TScratchFolder {
 public:
  explicit TScratchFolder(const std::string& prefix) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::filesystem::path candidate =
          std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(random()));
      if (std::filesystem::create_directory(candidate)) {
        path_ = candidate;
        return;
      }
    }
    throw std::runtime_error("no free name for a scratch folder " + prefix);
  }
  ~TScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace zorvel
