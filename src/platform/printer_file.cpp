#include "platform/printer_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/cp437.h"
#include "platform/runtime_error.h"

namespace {

int OpenForAppending(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
}

}  // namespace

bool FilePrinter::Ready() {
  const int fd = OpenForAppending(path_);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

void FilePrinter::Write(std::string_view text) {
  const int fd = OpenForAppending(path_);
  if (fd < 0) throw RuntimeError{DosErrorFromErrno(errno), "printer " + path_};
  int error = WritePrinterBytes(fd, Cp437TextToUtf8(text));
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) throw RuntimeError{DosErrorFromErrno(error), "printer " + path_};
}
