#pragma once
#include "ui/dialogs/MessageBox.h"

namespace zorvel {

// The error box: critical icon, one OK button, modal over the active window.
class QtMessageBox : public IMessageBox {
 public:
  void ShowError(const std::string& text, const std::string& caption) override;
};

}  // namespace zorvel
