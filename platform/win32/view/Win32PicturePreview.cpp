#include "platform/win32/view/Win32PicturePreview.h"

#include <dlgs.h>

#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "platform/win32/graphics/Win32BitmapDevice.h"

namespace zorvel {
namespace {

constexpr WORD kPreviewId = 1000;
// In dialog units: the pane right of the system's controls.
constexpr short kPaneLeft = 4;
constexpr short kPaneWidth = 120;
constexpr short kPaneHeight = 100;

// Appends a value to a dialog template, aligned as the template wants it.
template <class T>
void Put(std::vector<unsigned char>& bytes, T value) {
  const auto* raw = reinterpret_cast<const unsigned char*>(&value);
  bytes.insert(bytes.end(), raw, raw + sizeof(T));
}

void AlignTo4(std::vector<unsigned char>& bytes) {
  while (bytes.size() % 4 != 0) bytes.push_back(0);
}

void PutItem(std::vector<unsigned char>& bytes, DWORD style, short x, short y, short cx, short cy, WORD id) {
  AlignTo4(bytes);
  Put(bytes, DLGITEMTEMPLATE{WS_CHILD | WS_VISIBLE | style, 0, x, y, cx, cy, id});
  Put<WORD>(bytes, 0xFFFF);  // class by atom: static
  Put<WORD>(bytes, 0x0082);
  Put<WORD>(bytes, 0);  // no text
  Put<WORD>(bytes, 0);  // no creation data
}

// A child dialog holding the place of the system's controls (stc32) and the pane to
// its right; the system moves the pane right by as much as its controls need.
std::vector<unsigned char> PreviewTemplate() {
  std::vector<unsigned char> bytes;
  Put(bytes, DLGTEMPLATE{WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | DS_3DLOOK | DS_CONTROL, 0, 2, 0, 0,
                         static_cast<short>(kPaneLeft + kPaneWidth + 8), static_cast<short>(kPaneHeight + 8)});
  Put<WORD>(bytes, 0);  // no menu
  Put<WORD>(bytes, 0);  // default class
  Put<WORD>(bytes, 0);  // no title
  // As tall as the pane, so the pane counts as beside the system's controls, not below.
  PutItem(bytes, 0, 0, 0, 1, static_cast<short>(kPaneHeight + 8), stc32);
  PutItem(bytes, SS_OWNERDRAW | WS_BORDER, kPaneLeft, 4, kPaneWidth, kPaneHeight, kPreviewId);
  return bytes;
}

}  // namespace

void PaintPictureStretched(HDC dc, const RECT& area, IPicture& picture) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return;
  Win32BitmapDevice canvas(width, height);
  HDC source = static_cast<HDC>(canvas.NativeHandle());
  const RECT whole{0, 0, width, height};
  FillRect(source, &whole, GetSysColorBrush(COLOR_BTNFACE));
  try {
    picture.Draw(canvas, TRect{0, 0, width, height});
  } catch (const std::exception&) {
    return;
  }
  BitBlt(dc, area.left, area.top, width, height, source, 0, 0, SRCCOPY);
}

Win32PicturePreview::Win32PicturePreview(IPictureLoader& loader) : loader_(loader) {
  const std::vector<unsigned char> bytes = PreviewTemplate();
  template_ = std::make_unique<unsigned char[]>(bytes.size() + 4);
  std::memcpy(template_.get(), bytes.data(), bytes.size());
}

void Win32PicturePreview::Attach(OPENFILENAMEA& dialog) {
  picture_.reset();
  dialog.Flags |= OFN_ENABLEHOOK | OFN_ENABLETEMPLATEHANDLE;
  dialog.hInstance = reinterpret_cast<HINSTANCE>(template_.get());
  dialog.lpfnHook = &Win32PicturePreview::HookProc;
  dialog.lCustData = reinterpret_cast<LPARAM>(this);
}

UINT_PTR CALLBACK Win32PicturePreview::HookProc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<const OPENFILENAMEA*>(lParam)->lCustData);
    return TRUE;
  }
  auto* self = reinterpret_cast<Win32PicturePreview*>(GetWindowLongPtrW(dialog, DWLP_USER));
  if (self == nullptr) return FALSE;
  const UINT notification = message == WM_NOTIFY ? reinterpret_cast<const NMHDR*>(lParam)->code : 0;
  if (notification == CDN_INITDONE) {
    // The pane takes no input: the file name is typed as in the plain dialog.
    SetFocus(GetDlgItem(GetParent(dialog), cmb13));
  } else if (notification == CDN_SELCHANGE) {
    self->SelectionChanged(dialog);
  } else if (message == WM_DRAWITEM && reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->CtlID == kPreviewId) {
    self->Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    return TRUE;
  }
  return FALSE;
}

// Whatever fails to load (a folder, a broken file) shows an empty pane.
void Win32PicturePreview::SelectionChanged(HWND dialog) {
  picture_.reset();
  std::string path(MAX_PATH * 4, '\0');
  const LRESULT length =
      SendMessageA(GetParent(dialog), CDM_GETFILEPATH, path.size(), reinterpret_cast<LPARAM>(path.data()));
  if (length > 0 && static_cast<size_t>(length) <= path.size()) {
    path.resize(static_cast<size_t>(length) - 1);
    if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES &&
        !(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY)) {
      try {
        picture_ = loader_.LoadPicture(path);
      } catch (const std::exception&) {
        picture_.reset();
      }
    }
  }
  InvalidateRect(GetDlgItem(dialog, kPreviewId), nullptr, TRUE);
}

void Win32PicturePreview::Draw(const DRAWITEMSTRUCT& item) const {
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  if (picture_ != nullptr) PaintPictureStretched(item.hDC, item.rcItem, *picture_);
}

}  // namespace zorvel
