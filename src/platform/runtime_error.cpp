/*
 * Brings failures of different origin, errno values, escaped exceptions and values out of range,
 * to the one set of codes that RuntimeError carries.
 */
#include "platform/runtime_error.h"

#include <cerrno>
#include <new>

int DosErrorFromErrno(int error, FileAccess access) {
  switch (error) {
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG:
      return kPathNotFound;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return kAccessDenied;
    default:
      return access == FileAccess::kRead ? kReadFault : kWriteFault;
  }
}

RuntimeError FatalError(std::exception_ptr failure) {
  // Rethrown so that the catch clauses can sort it by type; failure must not be null. bad_alloc
  // stands before its base std::exception, or it would end as an internal error.
  try {
    std::rethrow_exception(failure);
  } catch (const RuntimeError& error) {
    return error;
  } catch (const std::bad_alloc&) {
    return {kHeapOverflow, "new", "Der Arbeitsspeicher reicht nicht aus."};
  } catch (const std::exception& error) {
    return {kInternalError, "main", std::string("Interner Fehler: ") + error.what()};
  } catch (...) {
    return {kInternalError, "main", "Interner Fehler."};
  }
}

int CheckRange(int value, int low, int high, const char* place) {
  // Both bounds are allowed: for 1..80, 80 is returned and 81 throws.
  if (value < low || value > high) throw RuntimeError{kRangeError, place};
  return value;
}
