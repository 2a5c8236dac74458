#include "platform/printer_device.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <linux/major.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"
#include "platform/runtime_error.h"

std::uint8_t BiosPrinterStatus(int portStatus) {
  constexpr int kPrinterLines = LP_PBUSY | LP_PACK | LP_POUTPA | LP_PSELECD | LP_PERRORP;
  constexpr int kActiveLow = LP_PACK | LP_PERRORP;
  return static_cast<std::uint8_t>((portStatus & kPrinterLines) ^ kActiveLow);
}

bool StatusMeansReady(std::uint8_t biosStatus) { return biosStatus == 0x90; }

DevicePrinter::DevicePrinter(std::string path) : path_(std::move(path)) { Reopen(); }

DevicePrinter::~DevicePrinter() {
  if (fd_ >= 0) ::close(fd_);
}

void DevicePrinter::Reopen() {
  // Closed first: a parallel port admits one opener at a time.
  if (fd_ >= 0) ::close(fd_);
  // O_NONBLOCK keeps the open from waiting for a printer that is off (and lets
  // a parallel port open in any state, so that its status can be read); the
  // writes then wait as usual. O_APPEND only matters for a plain file.
  fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd_ >= 0) ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
}

bool DevicePrinter::Ready() {
  Reopen();
  if (fd_ < 0) return false;
  struct stat info {};
  const bool parallelPort = ::fstat(fd_, &info) == 0 && S_ISCHR(info.st_mode) && major(info.st_rdev) == LP_MAJOR;
  if (!parallelPort) return true;
  int portStatus = 0;
  return ::ioctl(fd_, LPGETSTATUS, &portStatus) == 0 && StatusMeansReady(BiosPrinterStatus(portStatus));
}

void DevicePrinter::Write(std::string_view text) {
  if (fd_ < 0) Reopen();
  if (fd_ < 0) throw RuntimeError{DosErrorFromErrno(errno), "printer " + path_};
  const int error = WriteAll(fd_, text);
  if (error != 0) throw RuntimeError{DosErrorFromErrno(error), "printer " + path_};
}
