#pragma once
#include <exception>
#include <string>

namespace zorvel {

// The platform's modal error box: error icon, one OK button. `text` is system text,
// `caption` is UTF-8.
class IMessageBox {
 public:
  virtual ~IMessageBox() = default;
  virtual void ShowError(const std::string& text, const std::string& caption) = 0;
};

// The message as the error box shows it: a full stop is added unless the message is
// empty or already ends in "." or in a byte that sorts before it.
std::string ErrorBoxText(const std::string& message);

// Reports an error the way every unhandled failure is reported: the program's title as
// the caption.
void ShowErrorBox(IMessageBox& box, const std::string& message);
void ShowErrorBox(IMessageBox& box, const std::exception& error);

}  // namespace zorvel
