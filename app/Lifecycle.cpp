/*
 * Takes the main window through creation, first showing and end, with handler errors reported on
 * the way.
 */
#include "app/Lifecycle.h"

#include <exception>

namespace zorvel {

void TProgramLifecycle::RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowErrorBox(errors_, error);
  }
}

void TProgramLifecycle::CreateMainForm(TForm1& form) {
  RunHandler([&form] { form.FormCreate(); });
  // Reached even when FormCreate throws a std::exception, because RunHandler has already caught
  // it.
  form.IsMainForm = true;
}

void TProgramLifecycle::ShowMainForm(TForm1& form) {
  RunHandler([&form] { form.FormCanResize(); });
  if (!terminated_) window_.Show();
}

void TProgramLifecycle::Terminate() {
  terminated_ = true;
  window_.Terminate();
}

}  // namespace zorvel
