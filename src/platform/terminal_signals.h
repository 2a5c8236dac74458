// Keeps the terminal sane whatever ends or stops the program: a fatal signal
// hands the terminal back and then takes its former course (the program dies
// as it would have); Ctrl-Z hands it back and stops; a resize or a continue
// after a stop is noted and wakes the key reader, which repaints.
// Signal handlers are process-wide, so one terminal at a time holds them.
#pragma once

#include <termios.h>

#include <string_view>

struct TerminalSignalSetup {
  int outputFd = -1;
  std::string_view handBack;       // written to outputFd first; at most 63 bytes
  int inputFd = -1;                // the terminal whose modes are handed back
  const termios* modes = nullptr;  // the modes to hand back; null when the input is no terminal
  int wakeFd = -1;                 // one byte is written here on a resize or a continue
};

// Installs the handlers. Signals the program inherited as ignored stay
// ignored. Returns false, installing nothing, while another terminal holds them.
bool InstallTerminalSignals(const TerminalSignalSetup& setup);
// Puts back the handlers found at installation.
void RemoveTerminalSignals();

struct TerminalSignalEvents {
  bool resized = false;
  bool resumed = false;  // continued after a stop: the terminal needs its modes set again
};
// The events since the last call.
TerminalSignalEvents TakeTerminalSignalEvents();
