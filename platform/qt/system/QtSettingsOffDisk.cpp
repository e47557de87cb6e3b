#include "platform/qt/system/QtSettingsOffDisk.h"

#include <QIODevice>
#include <QSettings>

namespace zorvel {
namespace {

// Nothing is read: whatever another Qt program stored stays its own.
bool ReadNothing(QIODevice&, QSettings::SettingsMap&) { return true; }

// Refusing the write leaves the file unmade: QSettings commits only what was written.
bool WriteNothing(QIODevice&, const QSettings::SettingsMap&) { return false; }

}  // namespace

void KeepQtSettingsOffDisk() {
  static const QSettings::Format format =
      QSettings::registerFormat(QStringLiteral("zorvel-memory"), ReadNothing, WriteNothing);
  QSettings::setDefaultFormat(format);
}

}  // namespace zorvel
