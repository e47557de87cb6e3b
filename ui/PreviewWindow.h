#pragma once

namespace zorvel {

// The window's title, the menu item's words.
inline constexpr char kPreviewWindowCaption[] = "Предварительный просмотр";

// The platform's live preview of the wallpaper, a window of its own beside the main one.
class IPreviewWindow {
 public:
  virtual ~IPreviewWindow() = default;
  // Opens the window, or brings the open one to the front.
  virtual void Show() = 0;
};

}  // namespace zorvel
