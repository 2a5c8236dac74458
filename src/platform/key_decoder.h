// Turns the bytes a terminal sends for key presses into keys: Return, Esc,
// Backspace, printable bytes as themselves, extended keys with their scan
// codes, umlauts typed as UTF-8 as their CP437 codes. Alt+key, which
// terminals send as Esc and the key, is the extended key of the key's Alt
// scan code. A pure function of the bytes and the times they came at, so it is tested
// without a terminal.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "platform/keys.h"

class KeyDecoder {
 public:
  // An Esc with no byte following it this long is the Esc key itself.
  static constexpr int kEscTimeoutMs = 25;

  // Takes the bytes read from the terminal at nowMs (milliseconds of any
  // monotonic clock). A sequence may come in several pieces.
  void Feed(std::string_view bytes, std::int64_t nowMs);
  // Called when a look at the terminal found no further byte: an Esc held for
  // kEscTimeoutMs becomes the Esc key, an unfinished sequence is dropped.
  void Settle(std::int64_t nowMs);

  bool HasKey() const { return !keys_.empty(); }
  Key PopKey();
  // While bytes are held back waiting for the rest of a sequence: the time at
  // which Settle decides them. -1 while nothing is held.
  std::int64_t Deadline() const { return state_ == State::kGround ? -1 : lastByteMs_ + kEscTimeoutMs; }

 private:
  enum class State { kGround, kEscape, kControlSequence, kSingleShift, kLinuxFunctionKey, kUtf8 };

  void Take(std::uint8_t byte);
  void TakeEscaped(std::uint8_t byte);
  void TakeGround(std::uint8_t byte);
  void StartUtf8(std::uint8_t byte, bool keep);
  void FinishSequence(std::uint8_t finalByte);
  void PushPlain(std::uint8_t code) { keys_.push_back(PlainKey(static_cast<char>(code))); }
  void PushExtended(std::uint8_t scanCode) { keys_.push_back(ExtendedKey(scanCode)); }

  State state_ = State::kGround;
  // In kEscape: a second Esc came, so the first is the Esc key unless a
  // sequence follows, which is then that key with Alt.
  bool escapeHeld_ = false;
  std::string parameters_;  // parameter and intermediate bytes of the sequence being read
  bool sequenceWithAlt_ = false;
  char32_t codePoint_ = 0;
  int utf8BytesLeft_ = 0;
  bool keepCharacter_ = true;  // false for a character typed with Alt, which has no key code
  bool afterCarriageReturn_ = false;
  std::int64_t lastByteMs_ = 0;
  std::deque<Key> keys_;
};
