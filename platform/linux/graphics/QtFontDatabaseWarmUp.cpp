#include "platform/linux/graphics/QtFontDatabaseWarmUp.h"

#include <QFontDatabase>
#include <QStringList>
#include <system_error>

namespace zorvel {

TFontDatabaseWarmUp::TFontDatabaseWarmUp() {
  try {
    done_ = std::async(std::launch::async, [] { QFontDatabase::families(); });
  } catch (const std::system_error&) {
    // No thread to be had (a process or cgroup limit): Qt reads the list at the first
    // text instead, on the thread that draws it.
  }
}

TFontDatabaseWarmUp::~TFontDatabaseWarmUp() {
  if (done_.valid()) done_.wait();
}

}  // namespace zorvel
