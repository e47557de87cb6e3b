/*
 * Installs Qt's base texts for the system locale, through a translator owned by the application
 * object.
 */
#include "platform/linux/system/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zorvel {

void LoadQtTranslations() {
  static bool loaded = false;
  if (loaded || !QCoreApplication::instance()) return;
  // Set before loading, so a failed load is not retried; a call without an application object
  // leaves it unset.
  loaded = true;
  auto* translator = new QTranslator(QCoreApplication::instance());
  // qtbase_ru_RU.qm, then qtbase_ru.qm; the file holds every module's base texts.
  if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace zorvel
