/*
 * Splits the setting at its first colon into a kind and a target and makes the printer class of
 * that kind; later colons stay in the target.
 */
#include "platform/printer.h"

#include <string>

#include "platform/printer_cups.h"
#include "platform/printer_device.h"
#include "platform/printer_file.h"

std::unique_ptr<Printer> OpenPrinter(const char* setting) {
  const std::string_view value = setting == nullptr ? "" : setting;
  if (value.empty() || value == "cups") return std::make_unique<CupsPrinter>("");
  const std::size_t colon = value.find(':');
  // "file:" or "cups:" with nothing after the colon gives null, so the target below is not empty.
  if (colon == std::string_view::npos || colon + 1 == value.size()) return nullptr;
  const std::string_view kind = value.substr(0, colon);
  const std::string target(value.substr(colon + 1));
  if (kind == "cups") return std::make_unique<CupsPrinter>(target);
  if (kind == "device") return std::make_unique<DevicePrinter>(target);
  if (kind == "file") return std::make_unique<FilePrinter>(target);
  return nullptr;
}
