// What the console needs from the machine: showing the text screen, keys,
// sound and time. The real terminal and the scripted test console implement it.
#pragma once

#include <cstdint>

#include "platform/keys.h"
#include "platform/screen_buffer.h"

struct TimeOfDay {
  int hour = 0, minute = 0, second = 0, hundredth = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Shows the screen; a backend sends only what changed since the last call.
  virtual void Present(const ScreenBuffer& screen) = 0;
  // True when a decoded key is waiting. Never blocks; cheap enough to call
  // once per evaluated game.
  virtual bool KeyWaiting() = 0;
  // The next key. Blocks until a key comes.
  virtual Key NextKey() = 0;
  virtual void Beep() = 0;
  // A tone of the given pitch and length; a terminal can only ring its bell.
  virtual void Tone(int hertz, int milliseconds) = 0;
  virtual TimeOfDay Now() = 0;
  // A coarse monotonic clock in milliseconds (frame pacing, no system call).
  virtual std::int64_t MonotonicMs() = 0;
  // Waits a little between the steps of an animation.
  virtual void Pause(int milliseconds) = 0;
  // Reads one line typed with echo, ended by Return (the credit screen).
  virtual void ReadLine() = 0;
};
