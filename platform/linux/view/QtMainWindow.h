#pragma once
#include <QMainWindow>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "ui/WindowHost.h"
#include "ui/controls/MenuItem.h"
#include "ui/table/ControlTable.h"

class QAction;

namespace zorvel {

// The main window's frame as its table gives it: title, icon, fixed client area and the
// menu bar above it. The controls are filled in by the form's view; the close box and
// the restore from the task bar go to the form through the two handlers.
class QtMainWindow : public QMainWindow, public IWindowHost {
 public:
  explicit QtMainWindow(const TFormSpec& table = MainFormTable());

  QWidget* ClientArea() const { return client_; }
  // The menu bar's item of that name in the table, null when there is none.
  QAction* MenuAction(std::string_view name) const;
  // A checkable item of the table shows the item's tick from now on.
  void BindCheckableItem(TMenuItem& item);

  // The title bar's close button, Alt+F4 and the window manager's close: the form
  // decides, the window itself never just closes.
  std::function<void()> CloseRequested;
  // The window comes back from the task bar: its bounds are set again.
  std::function<void()> Restored;
  // Runs once, just before the window is first shown.
  std::function<void()> BeforeFirstShow;

  // Centres the window on the primary screen; called once before it is first shown.
  void CentreOnScreen();

  void Show() override;
  void Hide() override;
  // The loop ends when control is back in it: a handler that asks for the end still
  // returns first, and an end asked for before the loop runs is waiting for it.
  void Terminate() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildMenu(const TFormSpec& table);

  QWidget* client_;
  std::map<std::string, QAction*, std::less<>> menu_;
  std::map<std::string, std::string, std::less<>> checkableCaptions_;
};

}  // namespace zorvel
