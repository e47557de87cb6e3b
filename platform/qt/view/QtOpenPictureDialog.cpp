/*
 * Shows Qt's open-file dialog with the filters that the form table declares for
 * OpenPictureDialog1, rewritten in Qt's syntax with spaces between patterns and double semicolons
 * between entries.
 */
#include "platform/qt/view/QtOpenPictureDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

namespace zorvel {
namespace {

QString Patterns(const std::string& patterns) {
  QStringList all;
  for (const QString& pattern : QString::fromStdString(patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    all << pattern;
    // Adds capitals for case-sensitive matching: "*.bmp;*.jpg" becomes "*.bmp *.BMP *.jpg *.JPG".
    // A pattern already in capitals is not repeated.
    if (pattern.toUpper() != pattern) all << pattern.toUpper();
  }
  return all.join(QLatin1Char(' '));
}

const std::vector<TFileFilter>& MainFormFilters() {
  // Static because the function returns a reference to it when the table has no such dialog.
  static const std::vector<TFileFilter> none;
  const TControlSpec* dialog = FindControl(MainFormTable(), "OpenPictureDialog1");
  return dialog ? dialog->Filters : none;
}

}  // namespace

QString PictureNameFilter(const std::vector<TFileFilter>& filters) {
  QStringList entries;
  for (const TFileFilter& filter : filters) {
    entries << QString::fromStdString(filter.Description) + QStringLiteral(" (") + Patterns(filter.Patterns) +
                   QLatin1Char(')');
  }
  return entries.join(QStringLiteral(";;"));
}

bool QtOpenPictureDialog::Execute(std::string& fileName) {
  // Opens where the current picture lies, with it selected.
  const QString chosen = QFileDialog::getOpenFileName(
      QApplication::activeWindow(), QString(), QString::fromStdString(fileName), PictureNameFilter(MainFormFilters()));
  // An empty name means the user cancelled; fileName then keeps its old value.
  if (chosen.isEmpty()) return false;
  fileName = chosen.toStdString();
  return true;
}

}  // namespace zorvel
