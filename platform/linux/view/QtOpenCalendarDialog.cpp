/*
 * Lets the user choose one existing file and writes its path back only when the dialog is
 * accepted, so a cancel leaves the caller's name as it was.
 */
#include "platform/linux/view/QtOpenCalendarDialog.h"

#include <QApplication>
#include <QFileDialog>

#include "platform/linux/system/QtTranslations.h"
#include "platform/linux/view/QtOpenPictureDialog.h"

namespace zorvel {

bool QtOpenCalendarDialog::Execute(std::string& fileName) {
  LoadQtTranslations();
  const TControlSpec* table = FindControl(CalendarsFormTable(), "OpenDialog1");
  QFileDialog dialog(QApplication::activeWindow());
  dialog.setFileMode(QFileDialog::ExistingFile);
  // Without the table's row the dialog opens unfiltered.
  if (table != nullptr) dialog.setNameFilter(PictureNameFilter(table->Filters));
  if (!fileName.empty()) dialog.selectFile(QString::fromStdString(fileName));
  // constFirst() below needs a list that is not empty.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  fileName = dialog.selectedFiles().constFirst().toStdString();
  return true;
}

}  // namespace zorvel
