// The printer output: opened once at start-up, written line by line.
#pragma once

#include <string_view>

class Printer {
 public:
  virtual ~Printer() = default;
  // Yes exactly when the printer can take output now; never waits.
  virtual bool Ready() = 0;
  // Writes CP437 text as it stands (callers end lines with CR LF).
  virtual void Write(std::string_view text) = 0;
  // Ends the current print run (a spooled job is handed over here).
  virtual void EndJob() = 0;
};
