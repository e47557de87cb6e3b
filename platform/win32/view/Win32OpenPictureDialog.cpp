#include "platform/win32/view/Win32OpenPictureDialog.h"

#include <commdlg.h>

#include <algorithm>

#include "base/Error.h"
#include "platform/win32/system/Win32Strings.h"

namespace zorvel {
namespace {

// Long paths are allowed by the system even where MAX_PATH is not.
constexpr size_t kFileNameCapacity = 32768;

const std::vector<TFileFilter>& PictureFilters() {
  const TControlSpec* dialog = FindControl(MainFormTable(), "OpenPictureDialog1");
  if (dialog == nullptr) throw TError("The picture dialog is missing from the main window's table");
  return dialog->Filters;
}

}  // namespace

std::string OpenFileFilter(const std::vector<TFileFilter>& filters) {
  std::string filter;
  for (const TFileFilter& item : filters) {
    filter += Utf8ToSystem(item.Description + " (" + item.Patterns + ")");
    filter += '\0';
    filter += item.Patterns;
    filter += '\0';
  }
  filter += '\0';
  return filter;
}

Win32OpenPictureDialog::Win32OpenPictureDialog(const TOwnerWindow& owner, IPictureLoader* previewLoader)
    : owner_(owner), filter_(OpenFileFilter(PictureFilters())) {
  if (previewLoader != nullptr) preview_ = std::make_unique<Win32PicturePreview>(*previewLoader);
}

bool RunOpenFileDialog(HWND owner, const std::string& filter, DWORD flags, std::string& fileName,
                       const std::function<void(OPENFILENAMEA&)>& prepare) {
  std::string buffer(kFileNameCapacity, '\0');
  std::copy_n(fileName.begin(), std::min(fileName.size(), buffer.size() - 1), buffer.begin());
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = buffer.data();
  dialog.nMaxFile = static_cast<DWORD>(buffer.size());
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | flags;
  if (prepare) prepare(dialog);
  if (!GetOpenFileNameA(&dialog)) return false;
  fileName = buffer.c_str();
  return true;
}

bool Win32OpenPictureDialog::Execute(std::string& fileName) {
  if (preview_ == nullptr) return RunOpenFileDialog(owner_.ForModal(), filter_, 0, fileName);
  return RunOpenFileDialog(owner_.ForModal(), filter_, 0, fileName,
                           [this](OPENFILENAMEA& dialog) { preview_->Attach(dialog); });
}

}  // namespace zorvel
