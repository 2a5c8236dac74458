// Turns the bytes a terminal sends for key presses into DOS key codes: Return
// 13, Esc 27, Backspace 8, printable bytes as themselves, extended keys as 0
// followed by the scan code, umlauts typed as UTF-8 as their CP437 codes.
// Alt+key, which terminals send as Esc and the key, is 0 and the key's Alt
// scan code. A pure function of the bytes and the times they came at, so it is tested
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
// F1..F10 count up from these, F12 follows F11.
constexpr std::uint8_t kScanF1 = 59;
constexpr std::uint8_t kScanShiftF1 = 84;
constexpr std::uint8_t kScanCtrlF1 = 94;
constexpr std::uint8_t kScanAltF1 = 104;
constexpr std::uint8_t kScanF11 = 133;
constexpr std::uint8_t kScanShiftF11 = 135;
constexpr std::uint8_t kScanCtrlF11 = 137;
constexpr std::uint8_t kScanAltF11 = 139;
// Ctrl and Alt with the cursor keys; with Shift they give their plain codes.
constexpr std::uint8_t kScanCtrlLeft = 115;
constexpr std::uint8_t kScanCtrlRight = 116;
constexpr std::uint8_t kScanCtrlEnd = 117;
constexpr std::uint8_t kScanCtrlPageDown = 118;
constexpr std::uint8_t kScanCtrlHome = 119;
constexpr std::uint8_t kScanCtrlPageUp = 132;
constexpr std::uint8_t kScanCtrlUp = 141;
constexpr std::uint8_t kScanCtrlDown = 145;
constexpr std::uint8_t kScanCtrlInsert = 146;
constexpr std::uint8_t kScanCtrlDelete = 147;
constexpr std::uint8_t kScanAltHome = 151;
constexpr std::uint8_t kScanAltUp = 152;
constexpr std::uint8_t kScanAltPageUp = 153;
constexpr std::uint8_t kScanAltLeft = 155;
constexpr std::uint8_t kScanAltRight = 157;
constexpr std::uint8_t kScanAltEnd = 159;
constexpr std::uint8_t kScanAltDown = 160;
constexpr std::uint8_t kScanAltPageDown = 161;
constexpr std::uint8_t kScanAltInsert = 162;
constexpr std::uint8_t kScanAltDelete = 163;
// Alt with a letter or digit: the letter rows count up from their first key
// (Q..P, A..L, Z..M), the digit row from Alt+1 to Alt+0, Alt+- and Alt+=.
constexpr std::uint8_t kScanAltQ = 16;
constexpr std::uint8_t kScanAltA = 30;
constexpr std::uint8_t kScanAltZ = 44;
constexpr std::uint8_t kScanAlt1 = 120;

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
  void TakeEscaped(std::uint8_t byte);
  void TakeGround(std::uint8_t byte);
  void StartUtf8(std::uint8_t byte, bool keep);
  void FinishSequence(std::uint8_t finalByte);
  void PushExtended(std::uint8_t scanCode) {
    keys_.push_back(0);
    keys_.push_back(scanCode);
  }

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
  std::deque<std::uint8_t> keys_;
};
