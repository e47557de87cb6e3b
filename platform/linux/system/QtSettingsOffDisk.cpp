#include "platform/linux/system/QtSettingsOffDisk.h"

#include <QSettings>

namespace zorvel {

void KeepQtSettingsOffDisk() {
  // A folder under a device file can never be made, so Qt's settings files are neither
  // read nor written; what the dialogs keep lasts for the run.
  const QString nowhere = QStringLiteral("/dev/null");
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, nowhere);
  }
}

}  // namespace zorvel
