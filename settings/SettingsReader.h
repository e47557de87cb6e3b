#pragma once
#include <string>
#include <utility>

namespace zorvel {

// The two reading primitives of the settings file, over its bytes.
class TSettingsReader {
 public:
  explicit TSettingsReader(std::string bytes) : bytes_(std::move(bytes)) {}

  // Skips every character of code 32 or less, then converts the run of up to 32
  // characters above 32 as a signed decimal integer; the character that ends the run
  // stays unread. Ctrl-Z or the end of the bytes is the end of the file, where an
  // integer reads as 0. A run that is no integer throws TIoError 106.
  int ReadInteger();
  // The rest of the current line; the line break stays unread. Empty at the end.
  std::string ReadText();
  // The rest of the current line and its line break (CR LF, LF or CR); false at the end.
  bool ReadLine(std::string& line);

 private:
  bool AtEnd() const;
  std::string bytes_;
  size_t position_ = 0;
};

}  // namespace zorvel
