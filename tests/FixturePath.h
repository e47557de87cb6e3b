// The tests' picture fixtures, named as this build's file calls take a user's path.
#pragma once
#include <string>

#include "TestFolders.h"
#ifdef _WIN32
#include "platform/win32/system/Win32Strings.h"
#endif

namespace zorvel {

// On Windows the program's paths are system text (the ANSI code page), so the UTF-8
// folder name goes through the program's own conversion; on Linux it is used as it is.
inline std::string FixturePath(const std::string& name) {
  const std::string path = std::string(kTestFixtureFolder) + "/" + name;
#ifdef _WIN32
  return Utf8ToSystem(path);
#else
  return path;
#endif
}

}  // namespace zorvel
