// The console on a real terminal: raw mode with our own escape sequences, the
// 80x25 screen drawn at the top left of the normal screen (what is left on it
// at the end stays visible), only changed cells sent, keys decoded from what
// the terminal sends. A terminal of 24 rows shows rows 1..24 while nothing is
// drawn on row 25, which is the line the program's last message goes to. The terminal is handed back on every way out:
// Restore(), the destructor, and the fatal signals.
#pragma once

#include <termios.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/key_decoder.h"
#include "platform/screen_buffer.h"
#include "platform/terminal_screen.h"

class TerminalBackend final : public Backend {
 public:
  // The terminal on standard input and output, in the locale's codeset.
  TerminalBackend();
  // Keys from inputFd, output to outputFd in the codeset (tests and
  // benchmarks pass pipes or a pty). An input that is no terminal is read as
  // it is, without modes, and an output without a size counts as 80x25.
  TerminalBackend(int inputFd, int outputFd, std::string_view codeset);
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  // Hands the terminal back: its former modes, plain colours, the cursor shown
  // where the screen has it. Only the first call does anything.
  void Restore();

  void Present(const ScreenBuffer& screen) override;
  bool KeyWaiting() override;
  Key NextKey() override;
  void Beep() override;
  void Tone(int hertz, int milliseconds) override;
  TimeOfDay Now() override;
  std::int64_t MonotonicMs() override;
  void Pause(int milliseconds) override;
  void ReadLine() override;

 private:
  void EnterRawMode();
  void MeasureSize();
  // Waits up to timeoutMs (-1: no limit) for a key byte or a signal event and
  // takes what came.
  void Look(int timeoutMs);
  void HandleSignalEvents();
  // Brings the terminal to the latest screen, or to the size request.
  void Show();
  void Send(std::string_view bytes);

  int inputFd_;
  int outputFd_;
  int wakeRead_ = -1;  // the signal handlers wake a waiting NextKey through this pipe
  int wakeWrite_ = -1;
  bool inputIsTerminal_ = false;
  termios cooked_{};  // the modes found at the start
  bool signalsHeld_ = false;
  bool restored_ = false;
  bool inputEnded_ = false;
  int columns_ = kScreenColumns;
  int rows_ = kScreenRows;
  int sizeRequestRows_ = 0;  // the rows the request on the terminal asks for; 0 while none is shown
  bool presented_ = false;
  ScreenBuffer latest_{};  // the last screen presented, for repaints while keys are awaited
  TerminalScreen screen_;
  KeyDecoder decoder_;
  std::int64_t lastLookMs_ = 0;
  std::string out_;
};

// A closed standard input, output or error (kugelfix <&-, >&-, 2>&-) is
// opened on /dev/null for reading: the keyboard reads it as ended, as when
// started with </dev/null, and a write to it fails as to a closed one.
// Called first in main, so that no file the program opens can land on 0, 1
// or 2 and be read as the keyboard or written with a command's answer.
void OpenClosedStandardStreams();
