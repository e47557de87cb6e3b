#pragma once
#include <QString>
#include <vector>

#include "ui/ControlTable.h"
#include "ui/Dialogs.h"

namespace zorvel {

// Qt's name filter for the picture dialog's filters: "JPEG (*.jpg *.JPG);;...". Each
// pattern also comes in capitals, since Linux file names keep the case that cameras and
// Windows gave them and Qt's filters follow the file system's case.
QString PictureNameFilter(const std::vector<TFileFilter>& filters);

// Qt's open-file dialog with the main window's picture filters.
class QtOpenPictureDialog : public IOpenPictureDialog {
 public:
  bool Execute(std::string& fileName) override;
};

}  // namespace zorvel
