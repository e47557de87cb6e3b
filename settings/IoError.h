#pragma once
#include <string>

#include "base/Error.h"

namespace zorvel {

// I/O error numbers as the settings file reports them.
constexpr int kIoFileNotFound = 2;
constexpr int kIoInvalidFilename = 3;
constexpr int kIoTooManyOpenFiles = 4;
constexpr int kIoAccessDenied = 5;
constexpr int kIoReadBeyondEnd = 100;
constexpr int kIoDiskFull = 101;
constexpr int kIoInvalidNumericInput = 106;
// Numbers without a text of their own: Windows's codes, which both builds report for
// these failures alike.
constexpr int kIoWriteFault = 29;
constexpr int kIoReadFault = 30;
constexpr int kIoFileTooLarge = 223;

// "File not found", "Disk full", ... or "I/O error %d" for numbers without a text.
std::string IoErrorText(int code);

// A failed file operation, carrying its error number; the message is IoErrorText(code).
class TIoError : public TError {
 public:
  explicit TIoError(int code) : TError(IoErrorText(code)), code_(code) {}
  int Code() const { return code_; }

 private:
  int code_;
};

}  // namespace zorvel
