#pragma once
#include <string>

namespace zorvel {

struct TFileVersion {
  int Major = 0;
  int Minor = 0;
  int Release = 0;
  int Build = 0;
};

// The file version from a module's version resource. Throws TError "Can't get file
// version information for <path>" when the file has none.
TFileVersion GetFileVersion(const std::string& path);

// Shell 4.71 (the desktop update) brought the Active Desktop object.
bool VersionHasActiveDesktop(int major, int minor);

// Looks at shell32.dll in the system folder; false when there is no such file.
bool ShellHasActiveDesktop();
// The same for the shell library at `path`.
bool LibraryHasActiveDesktop(const std::string& path);
// shell32.dll in the system folder.
std::string ShellLibraryPath();

}  // namespace zorvel
