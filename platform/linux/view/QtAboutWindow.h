#pragma once
#include <memory>

#include "ui/AboutWindow.h"
#include "ui/Form2.h"

class QDialog;
class QWidget;

namespace zorvel {

// The about window built from its control table: the fixed text on maroon and a button
// that closes it. Made once, hidden, and shown modally over the main window.
class QtAboutWindow : public IAboutWindow {
 public:
  explicit QtAboutWindow(QWidget* mainWindow);
  ~QtAboutWindow() override;
  QtAboutWindow(const QtAboutWindow&) = delete;
  QtAboutWindow& operator=(const QtAboutWindow&) = delete;

  // Builds the window; ShowModal builds it too when it has not been built yet.
  void Create();
  void ShowModal() override;

  QDialog* Dialog() const { return dialog_.get(); }

 private:
  QWidget* mainWindow_;
  TForm2 form_;
  std::unique_ptr<QDialog> dialog_;
};

}  // namespace zorvel
