/*
 * Words a message or a caught exception for the error box and shows it under the program's title;
 * the exception overload goes through the string one.
 */
#include "ui/dialogs/MessageBox.h"

#include "ui/ApplicationTitle.h"

namespace zorvel {

std::string ErrorBoxText(const std::string& message) {
  // The cast keeps bytes from 0x80 up, as in Cyrillic text, from comparing as negative. "Failed!"
  // stays as it is ('!' is 0x21, '.' is 0x2E), while "Failed?" gains a stop ('?' is 0x3F).
  if (message.empty() || static_cast<unsigned char>(message.back()) <= '.') return message;
  return message + ".";
}

void ShowErrorBox(IMessageBox& box, const std::string& message) {
  box.ShowError(ErrorBoxText(message), kApplicationTitle);
}

void ShowErrorBox(IMessageBox& box, const std::exception& error) { ShowErrorBox(box, std::string(error.what())); }

}  // namespace zorvel
