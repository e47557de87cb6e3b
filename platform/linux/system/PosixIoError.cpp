#include "platform/linux/system/PosixIoError.h"

#include <cerrno>

#include "settings/IoError.h"

namespace zorvel {

namespace {

// Windows's code for want of memory.
constexpr int kIoNotEnoughMemory = 8;

}  // namespace

int IoErrorNumber(int errnoValue, TFileStep step) {
  switch (errnoValue) {
    case ENOENT:
      // Reading, the file itself is missing; creating one, only its folder can be.
      return step == TFileStep::Reading ? kIoFileNotFound : kIoInvalidFilename;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kIoInvalidFilename;
    case EMFILE:
    case ENFILE:
      return kIoTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return kIoAccessDenied;
    case ENOSPC:
    case EDQUOT:
      return kIoDiskFull;
    case EFBIG:
      return kIoFileTooLarge;
    case ENOMEM:
      return kIoNotEnoughMemory;
    default:
      // EIO and whatever else stops a transfer: the device failed to read or write.
      return step == TFileStep::Reading ? kIoReadFault : kIoWriteFault;
  }
}

}  // namespace zorvel
