#include "platform/terminal_screen.h"

#include <iconv.h>

#include <algorithm>
#include <optional>

#include "platform/cp437.h"
#include "platform/locale_codeset.h"

namespace {

// The ANSI colour number of each DOS colour 0..7 (black, blue, green, cyan,
// red, magenta, brown, grey); DOS 8..15 are the bright ANSI colours.
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// ASCII look-alikes of CP437 for the characters a terminal's codeset lacks:
// the glyphs 0..31, then 128..255.
constexpr std::string_view kAsciiLow = " oo*****#o#mfdd*><|!PS-|^v><L-^v";
constexpr std::string_view kAsciiHigh =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--//!<>"
    "###|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#####"
    "asGpSsutFTOd8fen"
    "=+><()/~o..vn2# ";
static_assert(kAsciiLow.size() == 32 && kAsciiHigh.size() == 128);

// The request to enlarge the terminal, in CP437, around its number of rows;
// spelt without umlauts where the codeset has none.
constexpr std::string_view kSizeRequest = "Bitte das Terminal auf mindestens 80x";
constexpr std::string_view kSizeRequestEnd =
    " Zeichen vergr\x94\xe1"
    "ern";
constexpr std::string_view kSizeRequestEndAscii = " Zeichen vergroessern";
constexpr std::string_view kUmlauts = "\x84\x94\x81\x8e\x99\x9a\xe1";  // ä ö ü Ä Ö Ü ß

// Plain colours, no line wrap (a glyph in column 80 never scrolls), cursor
// off, cursor home, terminal cleared.
constexpr std::string_view kClearTerminal = "\x1b[0m\x1b[?7l\x1b[?25l\x1b[H\x1b[2J";

void AppendNumber(int value, std::string& out) {
  if (value >= 10) AppendNumber(value / 10, out);
  out += static_cast<char>('0' + value % 10);
}

void AppendCursorPosition(int column, int row, std::string& out) {
  out += "\x1b[";
  AppendNumber(row, out);
  out += ';';
  AppendNumber(column, out);
  out += 'H';
}

char AsciiLookAlike(std::uint8_t ch) {
  if (ch < 32) return kAsciiLow[ch];
  if (ch == 127) return '^';
  if (ch > 127) return kAsciiHigh[ch - 128u];
  return static_cast<char>(ch);
}

// The CP437 byte as one byte of the codeset, when the codeset has its
// character as a glyph (no control byte stands for it).
std::optional<char> InCodeset(iconv_t convert, std::uint8_t ch) {
  std::string_view utf8 = Cp437ToUtf8(ch);
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  char converted[8];
  char* outAt = converted;
  std::size_t outLeft = sizeof converted;
  iconv(convert, nullptr, nullptr, nullptr, nullptr);  // a fresh shift state for each character
  if (iconv(convert, &in, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) return {};
  if (iconv(convert, nullptr, nullptr, &outAt, &outLeft) == static_cast<std::size_t>(-1)) return {};
  const auto byte = static_cast<unsigned char>(converted[0]);
  if (outAt - converted != 1 || byte < 0x20 || byte == 0x7F) return {};  // wider than a cell, or a control
  return converted[0];
}

}  // namespace

TerminalScreen::TerminalScreen(std::string_view codeset) {
  if (SameCodeset(codeset, "UTF-8")) {
    for (int ch = 0; ch < 256; ++ch) glyphs_[ch] = Cp437ToUtf8(static_cast<std::uint8_t>(ch));
    umlauts_ = utf8_ = true;
    return;
  }
  const iconv_t convert = iconv_open(std::string(codeset).c_str(), "UTF-8");
  const bool known = convert != reinterpret_cast<iconv_t>(-1);
  std::array<bool, 256> own{};
  for (int ch = 0; ch < 256; ++ch) {
    const auto byte = static_cast<std::uint8_t>(ch);
    const std::optional<char> inCodeset = known ? InCodeset(convert, byte) : std::nullopt;
    own[byte] = inCodeset.has_value();
    glyphs_[byte] = inCodeset.value_or(AsciiLookAlike(byte));
  }
  if (known) iconv_close(convert);
  umlauts_ = std::ranges::all_of(kUmlauts, [&](char c) { return own[static_cast<std::uint8_t>(c)]; });
}

void TerminalScreen::AppendGlyph(std::uint8_t ch, std::string& out) const { out += glyphs_[ch]; }

std::string TerminalScreen::Line(std::string_view utf8) const {
  if (utf8_) return std::string(utf8);
  std::string out;
  for (const char c : Cp437(Utf8Text(utf8))) {
    const auto ch = static_cast<std::uint8_t>(c);
    if (ch < 0x80) out += c;  // ASCII, line ends included, as it stands
    else AppendGlyph(ch, out);
  }
  return out;
}

void TerminalScreen::Render(const ScreenBuffer& screen, int rows, std::string& out) {
  const bool everyCell = !valid_ || rows != rows_;
  rows_ = rows;
  if (everyCell) {
    out += kClearTerminal;
    column_ = row_ = 1;
    foreground_ = background_ = blink_ = -1;
    cursorShown_ = 0;
  }
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell& cell = screen.at(column, row);
      if (!everyCell && cell == shown_.at(column, row)) continue;
      SetCursorShown(false, out);  // no flicker of the cursor over the cells being painted
      MoveTo(column, row, out);
      SetColours(cell, out);
      AppendGlyph(cell.ch, out);
      column_ = column < kScreenColumns ? column + 1 : -1;  // at the margin the cursor's place is the terminal's
    }
  }
  if (screen.cursorVisible) {
    MoveTo(std::clamp(screen.cursorColumn, 1, kScreenColumns), std::clamp(screen.cursorRow, 1, rows), out);
  }
  SetCursorShown(screen.cursorVisible, out);
  shown_ = screen;
  valid_ = true;
}

void TerminalScreen::RenderSizeRequest(int columns, int rows, std::string& out) {
  out += kClearTerminal;
  std::string request(kSizeRequest);
  AppendNumber(rows, request);
  request += umlauts_ ? kSizeRequestEnd : kSizeRequestEndAscii;
  for (std::size_t i = 0; i < request.size() && i < static_cast<std::size_t>(columns); ++i) {
    AppendGlyph(static_cast<std::uint8_t>(request[i]), out);
  }
  Invalidate();
}

void TerminalScreen::MoveTo(int column, int row, std::string& out) {
  if (column == column_ && row == row_) return;
  if (row == row_ && column_ > 0 && column > column_) {
    out += "\x1b[";
    if (column - column_ > 1) AppendNumber(column - column_, out);
    out += 'C';
  } else {
    AppendCursorPosition(column, row, out);
  }
  column_ = column;
  row_ = row;
}

void TerminalScreen::SetColours(const Cell& cell, std::string& out) {
  const int foreground = cell.fg & 15;
  const int background = cell.bg & 7;
  const int blink = cell.blink ? 1 : 0;
  if (foreground == foreground_ && background == background_ && blink == blink_) return;
  out += "\x1b[";
  bool first = true;
  auto add = [&](int code) {
    if (!first) out += ';';
    first = false;
    AppendNumber(code, out);
  };
  if (foreground != foreground_) add(foreground < 8 ? 30 + kAnsiColour[foreground] : 90 + kAnsiColour[foreground - 8]);
  if (background != background_) add(40 + kAnsiColour[background]);
  if (blink != blink_) add(blink ? 5 : 25);
  out += 'm';
  foreground_ = foreground;
  background_ = background;
  blink_ = blink;
}

void TerminalScreen::SetCursorShown(bool shown, std::string& out) {
  if (cursorShown_ == (shown ? 1 : 0)) return;
  out += shown ? "\x1b[?25h" : "\x1b[?25l";
  cursorShown_ = shown ? 1 : 0;
}

std::string TerminalHandBack(int column, int row) {
  std::string out = "\x1b[0m\x1b[?7h\x1b[?25h";
  if (row < kScreenRows) {
    AppendCursorPosition(column, row, out);
  } else {
    AppendCursorPosition(column, kScreenRows - 1, out);
    out += '\n';  // down a row, scrolling only a terminal of 24 rows
  }
  return out;
}
