#pragma once
#include <QString>
#include <vector>

#include "desktop/Picture.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/table/ControlTable.h"

class QFileDialog;
class QLabel;

namespace zorvel {

// Qt's name filter for the picture dialog's filters: "JPEG (*.jpg *.JPG);;...". Each
// pattern also comes in capitals, since Linux file names keep the case that cameras and
// Windows gave them and Qt's filters follow the file system's case.
QString PictureNameFilter(const std::vector<TFileFilter>& filters);

// Qt's own open-file dialog with the main window's picture filters and a preview pane
// that shows the selected file through the program's picture loader, so it previews
// exactly what the program can read.
class QtOpenPictureDialog : public IOpenPictureDialog {
 public:
  explicit QtOpenPictureDialog(IPictureLoader& pictures) : pictures_(pictures) {}

  bool Execute(std::string& fileName) override;

  // Shows `path` in the preview pane: the picture, or why it cannot be shown.
  void ShowPreview(QLabel& pane, const QString& path);

 private:
  IPictureLoader& pictures_;
};

}  // namespace zorvel
