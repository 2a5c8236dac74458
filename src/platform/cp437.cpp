/*
 * Translates between CP437 bytes, Unicode code points and UTF-8, with one 256-entry table behind
 * both directions. Bytes become text through UTF-8 forms computed once from that table; text
 * becomes bytes by decoding one sequence at a time and searching the table's upper half. The
 * decoder reports a bad sequence as length 0, and the converting loops then step over a single
 * byte, so they always advance.
 */
#include "platform/cp437.h"

#include <array>

namespace {

// Built at compile time from three runs: glyphs for the control bytes, ASCII as itself, and the
// upper half. Byte 127 lies outside all three and gets its glyph separately.
constexpr std::array<char32_t, 256> kUnicode = [] {
  std::array<char32_t, 256> table{};
  constexpr char32_t low[32] = {
      0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
      0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
      0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
  constexpr char32_t high[128] = {
      0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
      0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
      0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
      0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
      0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
      0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
      0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
      0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
      0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
      0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};
  for (int i = 0; i < 32; ++i) table[static_cast<std::size_t>(i)] = low[i];
  for (int i = 32; i < 127; ++i) table[static_cast<std::size_t>(i)] = static_cast<char32_t>(i);
  table[127] = 0x2302;
  for (int i = 0; i < 128; ++i) table[static_cast<std::size_t>(128 + i)] = high[i];
  return table;
}();

// The forms are not zero-terminated, so length must go with bytes. Every code point in the table
// is below 0x10000, so three bytes are enough for each.
struct Utf8Table {
  std::array<std::array<char, 4>, 256> bytes{};
  std::array<std::uint8_t, 256> length{};
};

Utf8Table MakeUtf8Table() {
  Utf8Table t;
  for (std::size_t i = 0; i < 256; ++i) {
    const char32_t c = kUnicode[i];
    auto& b = t.bytes[i];
    if (c < 0x80) {
      b[0] = static_cast<char>(c);
      t.length[i] = 1;
    } else if (c < 0x800) {
      // Byte 0x81 is U+00FC and becomes C3 BC: the top bits 3 go into the lead byte, the low six
      // bits 3C into the second.
      b[0] = static_cast<char>(0xC0 | (c >> 6));
      b[1] = static_cast<char>(0x80 | (c & 0x3F));
      t.length[i] = 2;
    } else {
      b[0] = static_cast<char>(0xE0 | (c >> 12));
      b[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      b[2] = static_cast<char>(0x80 | (c & 0x3F));
      t.length[i] = 3;
    }
  }
  return t;
}

// Built on the first call, so use during static initialisation works too, and the views
// Cp437ToUtf8 returns stay valid afterwards.
const Utf8Table& Utf8() {
  static const Utf8Table table = MakeUtf8Table();
  return table;
}

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t byte) { return kUnicode[byte]; }

std::string_view Cp437ToUtf8(std::uint8_t byte) {
  const Utf8Table& t = Utf8();
  return {t.bytes[byte].data(), t.length[byte]};
}

// Byte 10 stays a line feed here, whereas Cp437ToUtf8 would turn it into the glyph U+25D9.
std::string Cp437TextToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 128) out += c;  // plain ASCII, including line ends, stays as it is
    else out += Cp437ToUtf8(byte);
  }
  return out;
}

std::uint8_t UnicodeToCp437(char32_t codePoint) {
  if (codePoint >= 32 && codePoint < 127) return static_cast<std::uint8_t>(codePoint);
  // The search starts at 128, so the glyphs of bytes 0 to 31 and 127 have no way back: U+2665
  // gives 0, although byte 3 shows it. No code point maps to byte 0, which leaves 0 free to mean
  // "none".
  for (std::size_t i = 128; i < 256; ++i) {
    if (kUnicode[i] == codePoint) return static_cast<std::uint8_t>(i);
  }
  return 0;
}

// at must be less than text.size(), as the lead byte is read unchecked. codePoint is written only
// on success, so callers keep their preset value after a 0.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at, char32_t& codePoint) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  }
  std::size_t length = 0;
  char32_t cp = 0;
  char32_t lowest = 0;  // below it the sequence is an overlong form
  if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1Fu, lowest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0Fu, lowest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07u, lowest = 0x10000;
  } else {
    return 0;
  }
  // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
  // is never read past it.
  if (text.size() - at < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(at + i) & 0x3Fu);
  }
  // C0 AF decodes to 2F, below the lowest value 80 for two bytes, and is refused.
  if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  codePoint = cp;
  return length;
}

std::string Cp437(Utf8Text text) {
  const std::string_view utf8 = text.View();
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    const std::size_t n = Utf8SequenceAt(utf8, i, cp);
    i += n == 0 ? 1 : n;  // a broken sequence shows as "?", byte by byte
    if (n == 0) {
      // One mark per byte: a three-byte sequence that lacks its last byte gives two.
      out += '?';
    } else if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else {
      const std::uint8_t byte = UnicodeToCp437(cp);
      out += byte ? static_cast<char>(byte) : '?';
    }
  }
  return out;
}

// small and capital pair by position and must stay equally long: 0x81 is found at index 0 and
// becomes 0x9A.
std::string Cp437Upper(std::string_view text) {
  // The small letters of the code page that have a capital form in it.
  constexpr std::string_view small = "\x81\x82\x84\x86\x87\x91\x94\xA4", capital = "\x9A\x90\x8E\x8F\x80\x92\x99\xA5";
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
    else if (const std::size_t k = small.find(c); k != std::string_view::npos)
      c = capital[k];
  }
  return upper;
}

std::string TerminalLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const std::size_t n = Utf8SequenceAt(text, i, cp);
    // After a failed decode cp is still 0. The range 0x80 to 0x9F counts as control because
    // terminals may obey these codes even when they arrive as valid UTF-8.
    const bool control = cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0);
    if (n == 0 || control) {
      // Only one byte is consumed, even of a valid two-byte control: C2 9B shows C2 as U+252C,
      // then 9B, now broken on its own, as U+00A2.
      out += Cp437ToUtf8(static_cast<std::uint8_t>(text[i]));
      ++i;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
  return out;
}
