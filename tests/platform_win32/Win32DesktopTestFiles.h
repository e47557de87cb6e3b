#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zorvel {

// A fresh folder under the user's temporary folder, removed with all it holds.
class TTempFolder {
 public:
  TTempFolder();
  ~TTempFolder();
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "\\" + name; }

 private:
  std::string path_;
};

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadBytes(const std::string& path);
// Names of the entries of a folder, without "." and "..".
std::vector<std::string> FolderEntries(const std::string& folder);
void RemoveTree(const std::string& path);

}  // namespace zorvel
