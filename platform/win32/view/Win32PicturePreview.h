#pragma once
#include <memory>

#include "desktop/Picture.h"
#include "platform/win32/system/Win32Api.h"

// After the system's own header, which it needs.
#include <commdlg.h>

namespace zorvel {

// Draws a user's picture stretched over `area`, by the same code that lays it on the
// wallpaper; a picture that cannot be drawn leaves the face.
void PaintPictureStretched(HDC dc, const RECT& area, IPicture& picture);

// The preview pane of the open-picture dialog: a frame beside the system's controls
// that shows the file selected, loaded by the program's own picture loader, or nothing
// when it cannot be loaded. Hooked into the dialog through its OPENFILENAME.
class Win32PicturePreview {
 public:
  explicit Win32PicturePreview(IPictureLoader& loader);
  void Attach(OPENFILENAMEA& dialog);

 private:
  static UINT_PTR CALLBACK HookProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  void SelectionChanged(HWND dialog);
  void Draw(const DRAWITEMSTRUCT& item) const;

  IPictureLoader& loader_;
  std::unique_ptr<IPicture> picture_;
  std::unique_ptr<unsigned char[]> template_;
};

}  // namespace zorvel
