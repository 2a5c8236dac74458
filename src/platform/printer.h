// The printer output: opened once at start-up, written line by line. Which
// printer it is comes from the environment variable KUGELFIX_PRINTER.
#pragma once

#include <memory>
#include <string_view>

class Printer {
 public:
  virtual ~Printer() = default;
  // Yes exactly when the printer can take output now; never waits long.
  virtual bool Ready() = 0;
  // Begins a print run named after what it prints (CP437): the job's name at
  // a spooler, where a printer that writes files names its file after it.
  virtual void StartJob(std::string_view title) = 0;
  // Writes CP437 text as it stands (callers end lines with CR LF). A failed
  // write throws RuntimeError.
  virtual void Write(std::string_view text) = 0;
  // Ends the current print run: what was written since its StartJob is one
  // job. Printing screens call it when they are left, the program at its end.
  virtual void EndJob() = 0;
};

// The printer a setting names: "cups" or nothing (null or empty) for the
// default CUPS queue, "cups:QUEUE", "device:PATH", "file:PATH". Opening never
// fails for a printer that cannot be reached (it is just not ready); an
// unknown setting gives null.
std::unique_ptr<Printer> OpenPrinter(const char* setting);
