#pragma once
#include <QMainWindow>

class QAction;

namespace zorvel {

// The main window's frame: title, fixed client area and the menu bar above it. The
// controls and the window's lifecycle are filled in by the form's view.
class QtMainWindow : public QMainWindow {
 public:
  static constexpr int kClientWidth = 752;
  static constexpr int kClientHeight = 597;

  QtMainWindow();

  QWidget* ClientArea() const { return client_; }
  QAction* AboutAction() const { return about_; }

  // Centres the window on the primary screen; called once before it is first shown.
  void CentreOnScreen();

 private:
  QWidget* client_;
  QAction* about_;
};

}  // namespace zorvel
