// The console backend for tests: keys come from a list of DOS codes (an
// extended key as 0 and its scan code), nothing is shown, and reading past the
// end of the list ends the run (ScriptEnd) so that a test can read every cell
// of the screen as it was left.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "platform/backend.h"

struct ScriptEnd {};

class ScriptedBackend : public Backend {
 public:
  ScriptedBackend() = default;
  // Queues the bytes of text as key codes.
  void Type(std::string_view text);
  void Code(std::uint8_t code) { keys_.push_back(code); }
  // Queues an extended key: 0 followed by its scan code.
  void Extended(std::uint8_t scanCode) { keys_.push_back(0); keys_.push_back(scanCode); }

  void Present(const ScreenBuffer&) override { ++presents; }
  bool KeyWaiting() override { return !keys_.empty(); }
  // The next key of the list: a 0 and the code after it are one extended
  // key (a 0 at the very end is one with scan code 0).
  Key NextKey() override;
  void Beep() override { ++beeps; }
  void Tone(int hertz, int milliseconds) override { tones.push_back({hertz, milliseconds}); }
  TimeOfDay Now() override { return time; }
  std::int64_t MonotonicMs() override { return clockMs; }
  void Pause(int milliseconds) override { clockMs += milliseconds; }
  void ReadLine() override;

  struct ToneRecord {
    int hertz, milliseconds;
  };
  int beeps = 0;
  int presents = 0;
  std::vector<ToneRecord> tones;
  TimeOfDay time{};
  std::int64_t clockMs = 0;
  std::size_t KeysLeft() const { return keys_.size(); }

 private:
  std::deque<std::uint8_t> keys_;
};
