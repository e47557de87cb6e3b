/*
 * Shows errors in a modal box, asking the shared owner record for its window at each call.
 */
#pragma once
#include "platform/win32/view/Win32OwnerWindow.h"
#include "ui/dialogs/MessageBox.h"

namespace zorvel {

class Win32MessageBox : public IMessageBox {
 public:
  explicit Win32MessageBox(const TOwnerWindow& owner) : owner_(owner) {}
  void ShowError(const std::string& text, const std::string& caption) override;

 private:
  const TOwnerWindow& owner_;
};

}  // namespace zorvel
