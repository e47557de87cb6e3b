/*
 * Runs Qt's file dialog with an extra pane, where each newly highlighted file is loaded, scaled
 * and drawn. The same preview routine serves the file already chosen when the dialog opens. A
 * picture that fails to load puts the loader's message in the pane, and the dialog carries on.
 */
#include "platform/linux/view/QtOpenPictureDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QStringList>
#include <algorithm>
#include <exception>

#include "platform/linux/system/QtTranslations.h"
#include "platform/linux/view/QtPicturePreview.h"

namespace zorvel {
namespace {

constexpr int kPaneSize = 180;

// Turns "*.jpg;*.png" into "*.jpg *.JPG *.png *.PNG". A pattern that capitals do not change, such
// as "*.*", is listed once.
QString Patterns(const std::string& patterns) {
  QStringList all;
  for (const QString& pattern : QString::fromStdString(patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    all << pattern;
    if (pattern.toUpper() != pattern) all << pattern.toUpper();
  }
  return all.join(QLatin1Char(' '));
}

const std::vector<TFileFilter>& MainFormFilters() {
  // Static, because the function returns a reference even when the table has no such dialog.
  static const std::vector<TFileFilter> none;
  const TControlSpec* dialog = FindControl(MainFormTable(), "OpenPictureDialog1");
  return dialog ? dialog->Filters : none;
}

// The picture scaled to fit the pane with its proportions, and its natural size.
QSize FittedSize(const IPicture& picture, int pane) {
  QSize size(std::max(1, picture.Width()), std::max(1, picture.Height()));
  // Only larger pictures are scaled: 4000 by 3000 becomes 180 by 135 in a pane of 180, while 100
  // by 50 stays. A picture of 1000 by 1 would scale to a height of 0, which the last line raises
  // to 1.
  if (size.width() > pane || size.height() > pane) size.scale(pane, pane, Qt::KeepAspectRatio);
  return size.expandedTo(QSize(1, 1));
}

QLabel* AddPreviewPane(QFileDialog& dialog) {
  auto* pane = new QLabel(&dialog);
  pane->setObjectName(QStringLiteral("picturePreview"));
  pane->setAlignment(Qt::AlignCenter);
  pane->setMinimumSize(kPaneSize, kPaneSize);
  pane->setFrameShape(QFrame::StyledPanel);
  pane->setWordWrap(true);
  // The column count is the index just past the last column, so the pane stands to the right of
  // everything and spans all rows.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
    grid->addWidget(pane, 0, grid->columnCount(), grid->rowCount(), 1);
  }
  return pane;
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

void QtOpenPictureDialog::ShowPreview(QLabel& pane, const QString& path) {
  // Cleared first, so that a folder or a missing file leaves no earlier picture standing.
  pane.clear();
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  try {
    std::unique_ptr<IPicture> picture = pictures_.LoadPicture(path.toStdString());
    // Drawn in device pixels and then marked with the ratio: at 2, a fitted 180 by 135 is drawn as
    // 360 by 270 and still takes up 180 by 135 in the pane.
    const qreal ratio = pane.devicePixelRatioF();
    QImage image =
        PreviewImage(*picture, FittedSize(*picture, kPaneSize) * ratio, pane.palette().color(QPalette::Window));
    image.setDevicePixelRatio(ratio);
    pane.setPixmap(QPixmap::fromImage(image));
    pane.setToolTip(QStringLiteral("%1 × %2").arg(picture->Width()).arg(picture->Height()));
  } catch (const std::exception& error) {
    pane.setText(QString::fromStdString(error.what()));
  }
}

bool QtOpenPictureDialog::Execute(std::string& fileName) {
  LoadQtTranslations();
  // Qt's own dialog: a desktop's dialog would show no preview of our loader's.
  QFileDialog dialog(QApplication::activeWindow());
  // Set before the pane is added, which needs the grid layout of Qt's own dialog.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(PictureNameFilter(MainFormFilters()));
  QLabel* pane = AddPreviewPane(dialog);
  // With the pane as context object, the connection ends when the pane does.
  QObject::connect(&dialog, &QFileDialog::currentChanged, pane,
                   [this, pane](const QString& path) { ShowPreview(*pane, path); });
  // Opens where the current picture lies, with it selected and previewed.
  if (!fileName.empty()) {
    dialog.selectFile(QString::fromStdString(fileName));
    // Called directly, so the first preview does not depend on selectFile() raising the signal.
    ShowPreview(*pane, QString::fromStdString(fileName));
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  fileName = dialog.selectedFiles().constFirst().toStdString();
  return true;
}

}  // namespace zorvel
