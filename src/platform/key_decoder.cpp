#include "platform/key_decoder.h"

#include <charconv>

#include "platform/cp437.h"

namespace {

// Terminal bytes that are keys of their own.
constexpr std::uint8_t kEscByte = kEscKey;
constexpr std::uint8_t kBackspaceByte = kBackspaceKey;
constexpr std::uint8_t kDeleteByte = 127;
// Longer parameter strings than this are no key; they are read to their end and dropped.
constexpr std::size_t kMaxParameters = 16;

// An extended key in its four DOS forms; all 0 for a sequence that is no key.
struct KeyForms {
  std::uint8_t plain = 0, shift = 0, ctrl = 0, alt = 0;
};

constexpr KeyForms kUp{kScanUp, kScanUp, kScanCtrlUp, kScanAltUp};
constexpr KeyForms kDown{kScanDown, kScanDown, kScanCtrlDown, kScanAltDown};
constexpr KeyForms kLeft{kScanLeft, kScanLeft, kScanCtrlLeft, kScanAltLeft};
constexpr KeyForms kRight{kScanRight, kScanRight, kScanCtrlRight, kScanAltRight};
constexpr KeyForms kHome{kScanHome, kScanHome, kScanCtrlHome, kScanAltHome};
constexpr KeyForms kEnd{kScanEnd, kScanEnd, kScanCtrlEnd, kScanAltEnd};
constexpr KeyForms kPageUp{kScanPageUp, kScanPageUp, kScanCtrlPageUp, kScanAltPageUp};
constexpr KeyForms kPageDown{kScanPageDown, kScanPageDown, kScanCtrlPageDown, kScanAltPageDown};
constexpr KeyForms kInsert{kScanInsert, kScanInsert, kScanCtrlInsert, kScanAltInsert};
constexpr KeyForms kDelete{kScanDelete, kScanDelete, kScanCtrlDelete, kScanAltDelete};

// Function key n, 1..12.
KeyForms FunctionKey(int n) {
  const auto code = [n](std::uint8_t first, std::uint8_t eleventh) {
    return static_cast<std::uint8_t>(n <= 10 ? first + n - 1 : eleventh + n - 11);
  };
  return {code(kScanF1, kScanF11), code(kScanShiftF1, kScanShiftF11), code(kScanCtrlF1, kScanCtrlF11),
          code(kScanAltF1, kScanAltF11)};
}

// The modifier keys held, as the xterm parameter m (1 + Shift 1 + Alt 2 + Ctrl 4) tells them.
struct Modifiers {
  bool shift = false, ctrl = false, alt = false;
};

// The DOS code of the key with the modifiers; Alt goes before Ctrl before Shift, as on DOS.
std::uint8_t WithModifiers(const KeyForms& key, const Modifiers& modifiers) {
  if (modifiers.alt) return key.alt;
  if (modifiers.ctrl) return key.ctrl;
  if (modifiers.shift) return key.shift;
  return key.plain;
}

// The key of a final letter, in the ESC [ and ESC O forms: cursor keys, Home,
// End, F1..F4; rxvt's lower-case a..d are the cursor keys with Shift (ESC [)
// or Ctrl (ESC O).
KeyForms LetterKey(std::uint8_t letter, bool controlSequence, Modifiers& modifiers) {
  switch (letter) {
    case 'A':
      return kUp;
    case 'B':
      return kDown;
    case 'C':
      return kRight;
    case 'D':
      return kLeft;
    case 'H':
      return kHome;
    case 'F':
      return kEnd;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return FunctionKey(letter - 'P' + 1);
    case 'a':
    case 'b':
    case 'c':
    case 'd':
      (controlSequence ? modifiers.shift : modifiers.ctrl) = true;
      return LetterKey(static_cast<std::uint8_t>(letter - 'a' + 'A'), controlSequence, modifiers);
    default:
      return {};
  }
}

// The key of ESC [ n ~ in the xterm, VT, rxvt and Linux console numbering;
// rxvt sends Shift+F3..F10 as 25..34.
KeyForms TildeKey(int number, Modifiers& modifiers) {
  switch (number) {
    case 1:
    case 7:
      return kHome;
    case 2:
      return kInsert;
    case 3:
      return kDelete;
    case 4:
    case 8:
      return kEnd;
    case 5:
      return kPageUp;
    case 6:
      return kPageDown;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return FunctionKey(number - 10);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return FunctionKey(number - 11);
    case 23:
    case 24:
      return FunctionKey(number - 12);
    case 25:
    case 26:
      modifiers.shift = true;
      return FunctionKey(number - 22);
    case 28:
    case 29:
      modifiers.shift = true;
      return FunctionKey(number - 23);
    case 31:
    case 32:
    case 33:
    case 34:
      modifiers.shift = true;
      return FunctionKey(number - 24);
    default:
      return {};
  }
}

// Splits the parameters "n" or "n;m" into the key number n (0 when left out)
// and the modifier keys of m; false for any other parameters.
bool SplitParameters(const std::string& parameters, int& number, Modifiers& modifiers) {
  const std::size_t semicolon = parameters.find(';');
  const std::string first = parameters.substr(0, semicolon);
  number = 0;
  if (!first.empty() &&
      std::from_chars(first.data(), first.data() + first.size(), number).ptr != first.data() + first.size())
    return false;
  if (semicolon == std::string::npos) return true;
  const std::string second = parameters.substr(semicolon + 1);
  int m = 0;
  if (std::from_chars(second.data(), second.data() + second.size(), m).ptr != second.data() + second.size() || m < 1)
    return false;
  modifiers.shift = modifiers.shift || ((m - 1) & 1) != 0;
  modifiers.alt = modifiers.alt || ((m - 1) & 2) != 0;
  modifiers.ctrl = modifiers.ctrl || ((m - 1) & 4) != 0;
  return true;
}

// The Alt scan code of a key typed after Esc: letters of either case, digits, - and =; 0 for none.
std::uint8_t AltScanCode(std::uint8_t byte) {
  static constexpr struct {
    std::string_view keys;
    std::uint8_t first;
  } kRows[] = {
      {"qwertyuiop", kScanAltQ}, {"asdfghjkl", kScanAltA}, {"zxcvbnm", kScanAltZ}, {"1234567890-=", kScanAlt1}};
  const char key = static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
  for (const auto& row : kRows)
    if (const std::size_t place = row.keys.find(key); place != std::string_view::npos)
      return static_cast<std::uint8_t>(row.first + place);
  return 0;
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes, std::int64_t nowMs) {
  if (bytes.empty()) return;
  lastByteMs_ = nowMs;
  for (char c : bytes) Take(static_cast<std::uint8_t>(c));
}

void KeyDecoder::Settle(std::int64_t nowMs) {
  if (state_ == State::kGround || nowMs - lastByteMs_ < kEscTimeoutMs) return;
  if (state_ == State::kEscape) {
    PushPlain(kEscByte);
    if (escapeHeld_) PushPlain(kEscByte);
    escapeHeld_ = false;
  }
  state_ = State::kGround;
}

Key KeyDecoder::PopKey() {
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyDecoder::Take(std::uint8_t byte) {
  switch (state_) {
    case State::kGround:
      TakeGround(byte);
      return;
    case State::kEscape:
      TakeEscaped(byte);
      return;
    case State::kControlSequence:
    case State::kSingleShift:
      if (byte == '[' && state_ == State::kControlSequence && parameters_.empty()) {
        state_ = State::kLinuxFunctionKey;  // ESC [ [ A .. E: F1..F5 of the Linux console
      } else if (byte == '$' && state_ == State::kControlSequence) {
        FinishSequence(byte);  // rxvt's ESC [ n $, the key n with Shift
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
      if (byte >= 'A' && byte <= 'E')
        PushExtended(WithModifiers(FunctionKey(byte - 'A' + 1), {.alt = sequenceWithAlt_}));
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
        if (const std::uint8_t code = UnicodeToCp437(codePoint_); code >= 128 && keepCharacter_) PushPlain(code);
      }
      return;
  }
}

void KeyDecoder::TakeEscaped(std::uint8_t byte) {
  if (byte == '[' || byte == 'O') {
    sequenceWithAlt_ = escapeHeld_;
    escapeHeld_ = false;
    state_ = byte == '[' ? State::kControlSequence : State::kSingleShift;
    parameters_.clear();
    return;
  }
  if (escapeHeld_) PushPlain(kEscByte);
  if (byte == kEscByte) {
    escapeHeld_ = true;
    return;
  }
  // The key typed with Alt; one without an Alt code is dropped.
  escapeHeld_ = false;
  state_ = State::kGround;
  if (byte >= 0xC2 && byte <= 0xF4)
    StartUtf8(byte, false);
  else if (const std::uint8_t scanCode = AltScanCode(byte); scanCode != 0)
    PushExtended(scanCode);
}

void KeyDecoder::StartUtf8(std::uint8_t byte, bool keep) {
  state_ = State::kUtf8;
  keepCharacter_ = keep;
  utf8BytesLeft_ = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
  codePoint_ = byte & (0x3Fu >> utf8BytesLeft_);
}

void KeyDecoder::TakeGround(std::uint8_t byte) {
  const bool afterCarriageReturn = afterCarriageReturn_;
  afterCarriageReturn_ = false;
  if (byte == kEscByte) {
    state_ = State::kEscape;
  } else if (byte == '\r') {
    PushPlain(kReturnKey);
    afterCarriageReturn_ = true;
  } else if (byte == '\n') {
    if (!afterCarriageReturn) PushPlain(kReturnKey);  // CR LF is one Return
  } else if (byte == kDeleteByte || byte == kBackspaceByte) {
    PushPlain(kBackspaceKey);
  } else if (byte == 0) {
    // Ctrl-Space: no key of its own, and a lone 0 would announce an extended key.
  } else if (byte < 0x80) {
    PushPlain(byte);
  } else if (byte >= 0xC2 && byte <= 0xF4) {
    StartUtf8(byte, true);
  }
  // Other bytes above 127 cannot start a UTF-8 character and are dropped.
}

void KeyDecoder::FinishSequence(std::uint8_t finalByte) {
  const bool controlSequence = state_ == State::kControlSequence;
  state_ = State::kGround;
  Modifiers modifiers{.alt = sequenceWithAlt_};
  // Older xterms send ESC O m P, the modifier alone.
  const bool modifierAlone = !controlSequence && !parameters_.empty() && parameters_.find(';') == std::string::npos;
  int number = 0;
  if (!SplitParameters(modifierAlone ? "1;" + parameters_ : parameters_, number, modifiers)) return;
  KeyForms key;
  if (finalByte == '~' || finalByte == '$' || finalByte == '^' || finalByte == '@') {
    if (!controlSequence) return;
    // rxvt marks Shift with $, Ctrl with ^ and both with @.
    modifiers.shift = modifiers.shift || finalByte == '$' || finalByte == '@';
    modifiers.ctrl = modifiers.ctrl || finalByte == '^' || finalByte == '@';
    key = TildeKey(number, modifiers);
  } else if (number <= 1) {
    key = LetterKey(finalByte, controlSequence, modifiers);
  }
  if (const std::uint8_t scanCode = WithModifiers(key, modifiers); scanCode != 0) PushExtended(scanCode);
}
