#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/Form1.h"
#include "ui/Form1Controls.h"
#include "ui/table/ControlTable.h"

namespace zorvel {

// Runs a handler as the message loop does: an error that escapes it is reported and the
// program goes on.
using THandlerRunner = std::function<void(const std::function<void()>&)>;

// The form's object that shows the table's entry of that name, null for an entry with
// no state of its own.
using TControlFinder = std::function<TControl*(std::string_view)>;

// What every control's view needs while a window's widgets are built: the objects they
// mirror, how its colour boxes take colours, where errors are told, its table, the
// runner for the handlers, and the widgets made so far, by name, so that a child finds
// its parent. The main window's form is there for the controls only it has (the
// position pads, the font panels, the commands).
struct TViewContext {
  TControlFinder Find;
  TColorBoxes& Colors;
  IMessageBox& Errors;
  const TFormSpec& Table;
  THandlerRunner Run;
  QWidget* Client;
  std::map<std::string, QWidget*, std::less<>> Widgets;
  TForm1* MainForm = nullptr;

  // The widget of the control's parent, or the client area.
  QWidget* ParentOf(const TControlSpec& row) const;
};

// The form's object that the table's entry shows, of the type its view expects.
template <typename T>
T& FormObject(TViewContext& view, const TControlSpec& row) {
  auto* object = dynamic_cast<T*>(view.Find(row.Name));
  if (!object) throw std::logic_error("the form has no control object " + row.Name);
  return *object;
}

// Calls `sync` now and whenever the control changes, for as long as the widget lives.
template <typename TWidget>
void KeepInStep(TControl& control, TWidget* widget, std::function<void(TWidget&)> sync) {
  sync(*widget);
  QPointer<TWidget> guard(widget);
  control.Changed.Subscribe([guard, sync] {
    if (guard) sync(*guard);
  });
}

}  // namespace zorvel
