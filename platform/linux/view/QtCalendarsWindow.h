#pragma once
#include <functional>
#include <memory>

#include "ui/CalendarsWindow.h"
#include "ui/Form3.h"

class QDialog;
class QWidget;

namespace zorvel {

// The calendars dialog built from its control table, each widget kept in step with its
// control of TForm3. Shown modally over the main window: Enter presses OK (or the push
// button that has the focus), Esc and the close box cancel.
class QtCalendarsWindow : public ICalendarsWindow {
 public:
  QtCalendarsWindow(QWidget* mainWindow, TForm3Services services);
  ~QtCalendarsWindow() override;
  QtCalendarsWindow(const QtCalendarsWindow&) = delete;
  QtCalendarsWindow& operator=(const QtCalendarsWindow&) = delete;

  bool ShowModal(TCalendarsSettings& settings) override;

  // Built on the first showing.
  QDialog* Dialog() const { return dialog_.get(); }
  TForm3& Form() { return form_; }

 private:
  void Create();
  // Runs a handler of the events' controls: an error it raises is told, and the dialog stays.
  void Run(const std::function<void()>& handler);

  QWidget* mainWindow_;
  IMessageBox& errors_;
  TForm3 form_;
  std::unique_ptr<QDialog> dialog_;
};

}  // namespace zorvel
