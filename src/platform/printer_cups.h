// A printer that is a CUPS queue, reached through libcups at the scheduler
// that CUPS_SERVER or the client configuration names.
#pragma once

#include <string>
#include <string_view>

#include "platform/printer.h"

class CupsPrinter : public Printer {
 public:
  // queue "" is the default queue, as CUPS chooses it (LPDEST, lpoptions, the
  // scheduler's default). Nothing is asked yet.
  explicit CupsPrinter(std::string queue);
  // Hands over a run that was not ended, quietly (the program is ending).
  ~CupsPrinter() override;
  CupsPrinter(const CupsPrinter&) = delete;
  CupsPrinter& operator=(const CupsPrinter&) = delete;

  // The queue exists, is not stopped and accepts jobs. A scheduler that is
  // missing or does not answer within a few seconds means not ready.
  bool Ready() override;
  // Names the run's job (converted to UTF-8).
  void StartJob(std::string_view title) override;
  // Collects the text, converted to UTF-8, for the run's job.
  void Write(std::string_view text) override;
  // Sends what was written since StartJob as one text/plain job of its name;
  // nothing when nothing was written. A job the scheduler does not take
  // throws RuntimeError 101.
  void EndJob() override;

 private:
  std::string queue_;     // as set; "" for the default
  std::string resolved_;  // the queue the last check found ready
  std::string title_;     // the run's job name, UTF-8
  std::string pending_;   // the run's text, UTF-8
};
