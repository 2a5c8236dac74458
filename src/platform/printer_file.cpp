#include "platform/printer_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/runtime_error.h"

namespace {

// The file named, opened for appending (created 0644, less the umask), or -1
// with errno set. The name's last part must be a plain file, not a link to
// one, so that a link planted there cannot send the output elsewhere; a pipe
// or device is refused without waiting (the device printer is for those).
int OpenForAppending(const std::string& path) {
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) {
    if (errno == ELOOP) errno = EACCES;  // the name is a link
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) != 0) return fd;
  ::close(fd);
  errno = EACCES;
  return -1;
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
  int error = WriteAll(fd, Cp437TextToUtf8(text));
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) throw RuntimeError{DosErrorFromErrno(error), "printer " + path_};
}
