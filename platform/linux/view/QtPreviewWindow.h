#pragma once
#include <memory>

#include "app/InstallBinding.h"
#include "desktop/DesktopServices.h"
#include "ui/Form1.h"
#include "ui/PreviewWindow.h"

class QImage;
class QWidget;

namespace zorvel {

// "Предварительный просмотр": a window of its own showing the primary screen's wallpaper
// as the install would make it now, following the main window's controls while it is
// open. Renders on a thread of its own with graphics of its own; writes nothing.
class QtPreviewWindow : public IPreviewWindow {
 public:
  // Both services must outlive this; the calendars are read from kept copies only.
  QtPreviewWindow(QWidget* mainWindow, IDesktopServices& desktop, TCalendarServices& calendars);
  ~QtPreviewWindow() override;
  QtPreviewWindow(const QtPreviewWindow&) = delete;
  QtPreviewWindow& operator=(const QtPreviewWindow&) = delete;

  // The form whose controls it follows, made after this; before the first Show.
  void Bind(TForm1& form);
  void Show() override;

  // The window once shown (null before), and the canvas it shows (null before the first
  // render): what a test looks at.
  QWidget* Window() const;
  const QImage* Canvas() const;

 private:
  struct TParts;
  void Tick();

  QWidget* mainWindow_;
  IDesktopServices& desktop_;
  TForm1* form_ = nullptr;
  std::unique_ptr<TParts> parts_;
};

}  // namespace zorvel
