/*
 * Folds groups of errno values into the numbers of settings/IoError.h, so ENOSPC and EDQUOT both
 * become kIoDiskFull; a value outside the groups passes through unchanged.
 */
#include "platform/qt/system/PosixIoError.h"

#include <cerrno>

#include "settings/IoError.h"

namespace zorvel {

int IoErrorNumber(int errnoValue) {
  switch (errnoValue) {
    case ENOENT:
      return kIoFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
      return kIoInvalidFilename;
    case EMFILE:
    case ENFILE:
      return kIoTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
      return kIoAccessDenied;
    case ENOSPC:
    case EDQUOT:
      return kIoDiskFull;
    default:
      return errnoValue;
  }
}

}  // namespace zorvel
