// A printer that is a plain file: every line is appended as UTF-8 text.
#pragma once

#include <string>
#include <string_view>

#include "platform/printer.h"

class FilePrinter : public Printer {
 public:
  explicit FilePrinter(std::string path) : path_(std::move(path)) {}
  // Whether the file can be opened for appending (it is created if missing):
  // a plain file of that name, not a link, pipe or device.
  bool Ready() override;
  // The runs follow one another in the one file, without names.
  void StartJob(std::string_view) override {}
  // Converts the CP437 text to UTF-8 and appends it; the file is opened and
  // closed for each write, so it can be read at any time.
  void Write(std::string_view text) override;
  void EndJob() override {}

 private:
  std::string path_;
};
