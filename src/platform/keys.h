// The keys as the program reads them: one key press is one Key, a plain key
// with its DOS code (Return 13, Esc 27, Backspace 8, printable and umlaut
// codes as themselves) or an extended key, DOS code 0, with its scan code.
// Every key name and scan code of the program is defined here.
#pragma once

#include <cstdint>

inline constexpr char kReturnKey = 13;
inline constexpr char kEscKey = 27;
inline constexpr char kBackspaceKey = 8;

// Scan codes of the extended keys.
inline constexpr std::uint8_t kScanHome = 71;
inline constexpr std::uint8_t kScanUp = 72;
inline constexpr std::uint8_t kScanPageUp = 73;
inline constexpr std::uint8_t kScanLeft = 75;
inline constexpr std::uint8_t kScanRight = 77;
inline constexpr std::uint8_t kScanEnd = 79;
inline constexpr std::uint8_t kScanDown = 80;
inline constexpr std::uint8_t kScanPageDown = 81;
inline constexpr std::uint8_t kScanInsert = 82;
inline constexpr std::uint8_t kScanDelete = 83;
// F1..F10 count up from these, F12 follows F11.
inline constexpr std::uint8_t kScanF1 = 59;
inline constexpr std::uint8_t kScanShiftF1 = 84;
inline constexpr std::uint8_t kScanCtrlF1 = 94;
inline constexpr std::uint8_t kScanAltF1 = 104;
inline constexpr std::uint8_t kScanF11 = 133;
inline constexpr std::uint8_t kScanShiftF11 = 135;
inline constexpr std::uint8_t kScanCtrlF11 = 137;
inline constexpr std::uint8_t kScanAltF11 = 139;
// Ctrl and Alt with the cursor keys; with Shift they give their plain codes.
inline constexpr std::uint8_t kScanCtrlLeft = 115;
inline constexpr std::uint8_t kScanCtrlRight = 116;
inline constexpr std::uint8_t kScanCtrlEnd = 117;
inline constexpr std::uint8_t kScanCtrlPageDown = 118;
inline constexpr std::uint8_t kScanCtrlHome = 119;
inline constexpr std::uint8_t kScanCtrlPageUp = 132;
inline constexpr std::uint8_t kScanCtrlUp = 141;
inline constexpr std::uint8_t kScanCtrlDown = 145;
inline constexpr std::uint8_t kScanCtrlInsert = 146;
inline constexpr std::uint8_t kScanCtrlDelete = 147;
inline constexpr std::uint8_t kScanAltHome = 151;
inline constexpr std::uint8_t kScanAltUp = 152;
inline constexpr std::uint8_t kScanAltPageUp = 153;
inline constexpr std::uint8_t kScanAltLeft = 155;
inline constexpr std::uint8_t kScanAltRight = 157;
inline constexpr std::uint8_t kScanAltEnd = 159;
inline constexpr std::uint8_t kScanAltDown = 160;
inline constexpr std::uint8_t kScanAltPageDown = 161;
inline constexpr std::uint8_t kScanAltInsert = 162;
inline constexpr std::uint8_t kScanAltDelete = 163;
// Alt with a letter or digit: the letter rows count up from their first key
// (Q..P, A..L, Z..M), the digit row from Alt+1 to Alt+0, Alt+- and Alt+=.
inline constexpr std::uint8_t kScanAltQ = 16;
inline constexpr std::uint8_t kScanAltA = 30;
inline constexpr std::uint8_t kScanAltZ = 44;
inline constexpr std::uint8_t kScanAlt1 = 120;

struct Key {
  char code = 0;              // the DOS code; 0 for an extended key
  std::uint8_t scanCode = 0;  // the scan code of an extended key; 0 for a plain one
  constexpr bool IsExtended() const { return code == 0; }
  friend constexpr bool operator==(Key, Key) = default;
};

constexpr Key PlainKey(char code) { return {code, 0}; }
constexpr Key ExtendedKey(std::uint8_t scanCode) { return {0, scanCode}; }
