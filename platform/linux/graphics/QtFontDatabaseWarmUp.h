#pragma once
#include <future>

namespace zorvel {

// Reads the system's font list on a thread of its own. Qt reads it, with every font
// configuration file, at the first use of a font; started early, that happens while the
// program does other work (an install decodes its picture meanwhile) instead of in front
// of the first text. Qt's font database may be used from any thread. Needs a
// QGuiApplication; waits for the thread when destroyed. Without a thread to run on it
// does nothing.
class TFontDatabaseWarmUp {
 public:
  TFontDatabaseWarmUp();
  ~TFontDatabaseWarmUp();
  TFontDatabaseWarmUp(const TFontDatabaseWarmUp&) = delete;
  TFontDatabaseWarmUp& operator=(const TFontDatabaseWarmUp&) = delete;

 private:
  std::future<void> done_;
};

}  // namespace zorvel
