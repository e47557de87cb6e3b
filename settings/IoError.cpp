/*
 * Maps I/O error numbers to the messages that TIoError hands to its base class on construction.
 */
#include "settings/IoError.h"

namespace zorvel {

std::string IoErrorText(int code) {
  switch (code) {
    case kIoFileNotFound:
      return "File not found";
    case kIoInvalidFilename:
      return "Invalid filename";
    case kIoTooManyOpenFiles:
      return "Too many open files";
    case kIoAccessDenied:
      return "File access denied";
    case kIoReadBeyondEnd:
      return "Read beyond end of file";
    case kIoDiskFull:
      return "Disk full";
    case kIoInvalidNumericInput:
      return "Invalid numeric input";
    // Numbers such as kIoWriteFault end up here and read "I/O error 29".
    default:
      return "I/O error " + std::to_string(code);
  }
}

}  // namespace zorvel
