#include "platform/linux/view/QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/linux/system/QtTranslations.h"

namespace zorvel {

void QtMessageBox::ShowError(const std::string& text, const std::string& caption) {
  LoadQtTranslations();
  // System text is UTF-8 here, as the caption always is.
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

}  // namespace zorvel
