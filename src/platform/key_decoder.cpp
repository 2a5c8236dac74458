#include "platform/key_decoder.h"

#include "platform/cp437.h"

namespace {

constexpr std::uint8_t kEsc = 27;
constexpr std::uint8_t kReturn = 13;
constexpr std::uint8_t kBackspace = 8;
// Longer parameter strings than this are no key; they are read to their end and dropped.
constexpr std::size_t kMaxParameters = 16;

// The key of a cursor letter, the same in the ESC [ and ESC O forms; 0 for none.
std::uint8_t CursorLetterKey(std::uint8_t letter) {
  switch (letter) {
    case 'A':
      return kScanUp;
    case 'B':
      return kScanDown;
    case 'C':
      return kScanRight;
    case 'D':
      return kScanLeft;
    case 'H':
      return kScanHome;
    case 'F':
      return kScanEnd;
    default:
      return 0;
  }
}

// The key of ESC [ n ~ (xterm, VT and rxvt numbering); 0 for none.
std::uint8_t TildeKey(const std::string& number) {
  if (number.size() != 1) return 0;
  switch (number[0]) {
    case '1':
    case '7':
      return kScanHome;
    case '2':
      return kScanInsert;
    case '3':
      return kScanDelete;
    case '4':
    case '8':
      return kScanEnd;
    case '5':
      return kScanPageUp;
    case '6':
      return kScanPageDown;
    default:
      return 0;
  }
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes, std::int64_t nowMs) {
  if (bytes.empty()) return;
  lastByteMs_ = nowMs;
  for (char c : bytes) Take(static_cast<std::uint8_t>(c));
}

void KeyDecoder::Settle(std::int64_t nowMs) {
  if (state_ == State::kGround || nowMs - lastByteMs_ < kEscTimeoutMs) return;
  if (state_ == State::kEscape) keys_.push_back(kEsc);
  state_ = State::kGround;
}

std::uint8_t KeyDecoder::PopKey() {
  const std::uint8_t key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyDecoder::Take(std::uint8_t byte) {
  switch (state_) {
    case State::kGround:
      TakeGround(byte);
      return;
    case State::kEscape:
      if (byte == '[') {
        state_ = State::kControlSequence;
        parameters_.clear();
      } else if (byte == 'O') {
        state_ = State::kSingleShift;
        parameters_.clear();
      } else {
        // Esc followed by anything else was the Esc key, then that byte.
        keys_.push_back(kEsc);
        state_ = State::kGround;
        TakeGround(byte);
      }
      return;
    case State::kControlSequence:
    case State::kSingleShift:
      if (byte == '[' && state_ == State::kControlSequence && parameters_.empty()) {
        state_ = State::kLinuxFunctionKey;  // ESC [ [ A .. E: one more byte, then dropped
      } else if (byte >= 0x20 && byte <= 0x3F) {
        if (parameters_.size() <= kMaxParameters) parameters_ += static_cast<char>(byte);
      } else if (byte >= 0x40 && byte <= 0x7E) {
        FinishSequence(byte);
      } else {
        // Not part of a sequence: drop what was read and take the byte afresh.
        state_ = State::kGround;
        TakeGround(byte);
      }
      return;
    case State::kLinuxFunctionKey:
      state_ = State::kGround;
      return;
    case State::kUtf8:
      if ((byte & 0xC0) != 0x80) {
        state_ = State::kGround;  // an incomplete character is dropped
        TakeGround(byte);
        return;
      }
      codePoint_ = (codePoint_ << 6) | (byte & 0x3Fu);
      if (--utf8BytesLeft_ == 0) {
        state_ = State::kGround;
        if (const std::uint8_t code = UnicodeToCp437(codePoint_); code >= 128) keys_.push_back(code);
      }
      return;
  }
}

void KeyDecoder::TakeGround(std::uint8_t byte) {
  const bool afterCarriageReturn = afterCarriageReturn_;
  afterCarriageReturn_ = false;
  if (byte == kEsc) {
    state_ = State::kEscape;
  } else if (byte == '\r') {
    keys_.push_back(kReturn);
    afterCarriageReturn_ = true;
  } else if (byte == '\n') {
    if (!afterCarriageReturn) keys_.push_back(kReturn);  // CR LF is one Return
  } else if (byte == 127 || byte == kBackspace) {
    keys_.push_back(kBackspace);
  } else if (byte == 0) {
    // Ctrl-Space: no key of its own, and a lone 0 would announce an extended key.
  } else if (byte < 0x80) {
    keys_.push_back(byte);
  } else if (byte >= 0xC2 && byte <= 0xF4) {
    state_ = State::kUtf8;
    utf8BytesLeft_ = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
    codePoint_ = byte & (0x3Fu >> utf8BytesLeft_);
  }
  // Other bytes above 127 cannot start a UTF-8 character and are dropped.
}

void KeyDecoder::FinishSequence(std::uint8_t finalByte) {
  const bool controlSequence = state_ == State::kControlSequence;
  state_ = State::kGround;
  std::uint8_t scanCode = 0;
  if (parameters_.empty())
    scanCode = CursorLetterKey(finalByte);
  else if (finalByte == '~' && controlSequence)
    scanCode = TildeKey(parameters_);
  if (scanCode != 0) PushExtended(scanCode);
}
