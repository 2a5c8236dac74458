#include "platform/runtime_error.h"

#include <cerrno>

int DosErrorFromErrno(int error) {
  switch (error) {
    case ENOENT: return kFileNotFound;
    case ENOTDIR: return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return kAccessDenied;
    case ENOSPC:
    case EIO: return kWriteFault;
    default: return kWriteFault;
  }
}

int CheckRange(int value, int low, int high, const char* place) {
  if (value < low || value > high) throw RuntimeError{kRangeError, place};
  return value;
}
