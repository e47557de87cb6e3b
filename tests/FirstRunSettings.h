#pragma once
#include <string>

namespace zorvel {

// A settings file that is the first-run file but for the stored date, line 10 and the
// picture.
inline std::string SettingsFile(const std::string& date, const std::string& autoRun, const std::string& picture = "") {
  return "1 6 0 0 1 1 0 0 2 0 0 1 10 10 20 10\r\n0 " + picture +
         "\r\n0 Times New Roman\r\n0 Times New Roman\r\n"
         "0 Times New Roman\r\n13 1 13 1 14 1\r\n"
         "-2147483643 12615680 12632256 255 65535 12632256 128 12615680 12632256 16776960 12615680 12632256 "
         "65535 12632256 12632256 16777215 16711680 12632256\r\n"
         "2 40 2 0 2 40 2 40 2 40 2 70\r\n0 " +
         date + "\r\n" + autoRun + "\r\n";
}

// The file a first run writes at 96 dpi (last install 21 December 2007, no automatic run).
inline const std::string kFirstRunFile = SettingsFile("21.12.2007", "0 0");

// The first-run file with one line (1 to 10) replaced.
inline std::string WithLine(int number, const std::string& line) {
  std::string text = kFirstRunFile;
  size_t start = 0;
  for (int i = 1; i < number; ++i) start = text.find("\r\n", start) + 2;
  return text.replace(start, text.find("\r\n", start) - start, line);
}

}  // namespace zorvel
