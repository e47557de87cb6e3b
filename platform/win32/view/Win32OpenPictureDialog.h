#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/win32/view/Win32OwnerWindow.h"
#include "platform/win32/view/Win32PicturePreview.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/table/ControlTable.h"

// After the system's own header, which it needs.
#include <commdlg.h>

namespace zorvel {

// The filter string GetOpenFileNameA takes, in the ANSI code page: each description
// followed by its patterns in brackets, then the patterns, all ended by a zero, and one
// more zero at the end.
std::string OpenFileFilter(const std::vector<TFileFilter>& filters);

// The system's open-file dialog on `fileName` (system text), with the filter above and
// the flags given beside the explorer look; `prepare` may add to the dialog's set-up (a
// hook, a template) before it shows. On OK the chosen path is stored in `fileName`.
bool RunOpenFileDialog(HWND owner, const std::string& filter, DWORD flags, std::string& fileName,
                       const std::function<void(OPENFILENAMEA&)>& prepare = {});

// The system's open-file dialog with the picture types of the main window's table, and
// a pane that previews the selected file when given the loader.
class Win32OpenPictureDialog : public IOpenPictureDialog {
 public:
  explicit Win32OpenPictureDialog(const TOwnerWindow& owner, IPictureLoader* previewLoader = nullptr);
  bool Execute(std::string& fileName) override;

 private:
  const TOwnerWindow& owner_;
  std::string filter_;
  std::unique_ptr<Win32PicturePreview> preview_;
};

}  // namespace zorvel
