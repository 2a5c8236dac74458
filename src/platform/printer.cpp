#include "platform/printer.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/printer_cups.h"
#include "platform/printer_device.h"
#include "platform/printer_file.h"

std::unique_ptr<Printer> OpenPrinter(const char* setting) {
  const std::string_view value = setting == nullptr ? "" : setting;
  if (value.empty() || value == "cups") return std::make_unique<CupsPrinter>("");
  const std::size_t colon = value.find(':');
  if (colon == std::string_view::npos || colon + 1 == value.size()) return nullptr;
  const std::string_view kind = value.substr(0, colon);
  const std::string target(value.substr(colon + 1));
  if (kind == "cups") return std::make_unique<CupsPrinter>(target);
  if (kind == "device") return std::make_unique<DevicePrinter>(target);
  if (kind == "file") return std::make_unique<FilePrinter>(target);
  return nullptr;
}

int WritePrinterBytes(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}
