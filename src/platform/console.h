// The text console the screens draw on: current colours, cursor, writes into
// the in-memory screen, keys and sound through the backend.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/keys.h"
#include "platform/screen_buffer.h"

class Console {
 public:
  explicit Console(Backend& backend) : backend_(backend) {}

  // Colour rule: a foreground value with any of the bits 16..128 set is
  // colour (value and 15) blinking; a background uses its low three bits.
  void SetForeground(int value);
  void SetBackground(int value);
  int Foreground() const { return foreground_; }
  int Background() const { return background_; }
  bool Blinking() const { return blink_; }

  void GoTo(int column, int row);  // 1-based
  // Writes CP437 bytes at the cursor in the current colours; every byte is a
  // glyph. The cursor advances and wraps to the next row after column 80.
  void Write(std::string_view text);
  void Write(char ch) { Write(std::string_view(&ch, 1)); }
  // Line break as the console does it: column 1 of the next row.
  void NewLine();
  // Fills the screen with blanks in the current background; cursor to 1,1.
  void ClearScreen();
  void SetCursorVisible(bool visible);

  void Beep() { backend_.Beep(); }
  void Tone(int hertz, int milliseconds) { backend_.Tone(hertz, milliseconds); }
  TimeOfDay Now() { return backend_.Now(); }
  // The backend's coarse monotonic clock in milliseconds.
  std::int64_t MonotonicMs() { return backend_.MonotonicMs(); }

  // Shows the screen and waits for the next key.
  Key ReadKey();
  // The key the next ReadKey gives, before any key of the backend; KeyPressed
  // sees it.
  void PutBack(Key key) { putBack_ = key; }
  // Whether a key is waiting; never blocks. Also shows the screen during long
  // work, at most every 20 ms.
  bool KeyPressed();
  // Shows the screen now.
  void Present() { backend_.Present(screen_); lastPresentMs_ = backend_.MonotonicMs(); }
  // Shows the screen if the last showing is 20 ms or more ago.
  void PresentIfDue();
  // One step of an animation: shown as a frame and a short pause, unless keys
  // are already waiting (typing ahead is never slowed).
  void AnimationStep(int milliseconds);
  // Reads one echoed line ended by Return.
  void ReadLine() { Present(); backend_.ReadLine(); }

  const ScreenBuffer& Screen() const { return screen_; }
  const Cell& At(int column, int row) const { return screen_.at(column, row); }
  // The characters of len cells from (column, row), for tests and checks.
  std::string TextAt(int column, int row, int len) const;
  int CursorColumn() const { return screen_.cursorColumn; }
  int CursorRow() const { return screen_.cursorRow; }

 private:
  Backend& backend_;
  ScreenBuffer screen_{};
  int foreground_ = 7;
  int background_ = 0;
  bool blink_ = false;
  std::int64_t lastPresentMs_ = -1000;
  unsigned keyPolls_ = 0;
  std::optional<Key> putBack_;
};
