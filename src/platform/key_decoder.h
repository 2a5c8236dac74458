// Turns the bytes a terminal sends for key presses into DOS key codes: Return
// 13, Esc 27, Backspace 8, printable bytes as themselves, extended keys as 0
// followed by the scan code, umlauts typed as UTF-8 as their CP437 codes.
// A pure function of the bytes and the times they came at, so it is tested
// without a terminal.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

// Scan codes of the extended keys.
constexpr std::uint8_t kScanHome = 71;
constexpr std::uint8_t kScanUp = 72;
constexpr std::uint8_t kScanPageUp = 73;
constexpr std::uint8_t kScanLeft = 75;
constexpr std::uint8_t kScanRight = 77;
constexpr std::uint8_t kScanEnd = 79;
constexpr std::uint8_t kScanDown = 80;
constexpr std::uint8_t kScanPageDown = 81;
constexpr std::uint8_t kScanInsert = 82;
constexpr std::uint8_t kScanDelete = 83;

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
  std::uint8_t PopKey();
  // While bytes are held back waiting for the rest of a sequence: the time at
  // which Settle decides them. -1 while nothing is held.
  std::int64_t Deadline() const { return state_ == State::kGround ? -1 : lastByteMs_ + kEscTimeoutMs; }

 private:
  enum class State { kGround, kEscape, kControlSequence, kSingleShift, kLinuxFunctionKey, kUtf8 };

  void Take(std::uint8_t byte);
  void TakeGround(std::uint8_t byte);
  void FinishSequence(std::uint8_t finalByte);
  void PushExtended(std::uint8_t scanCode) {
    keys_.push_back(0);
    keys_.push_back(scanCode);
  }

  State state_ = State::kGround;
  std::string parameters_;  // parameter and intermediate bytes of the sequence being read
  char32_t codePoint_ = 0;
  int utf8BytesLeft_ = 0;
  bool afterCarriageReturn_ = false;
  std::int64_t lastByteMs_ = 0;
  std::deque<std::uint8_t> keys_;
};
