// Code page 437: all program text is held as CP437 bytes. Source literals are
// UTF-8 and pass through Cp437() once; the terminal shows CP437 as Unicode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Converts UTF-8 text to CP437; characters without a CP437 form become '?'.
std::string Cp437(std::string_view utf8);
// The Unicode code point shown for a CP437 byte (glyphs also below 32).
char32_t Cp437ToUnicode(std::uint8_t byte);
// The UTF-8 form of a CP437 byte, as the terminal shows it.
std::string_view Cp437ToUtf8(std::uint8_t byte);
// Converts CP437 text to UTF-8 (printed text for spoolers and files).
std::string Cp437TextToUtf8(std::string_view text);
// The CP437 byte of a Unicode code point, or 0 when it has none.
std::uint8_t UnicodeToCp437(char32_t codePoint);
// The length of the well-formed UTF-8 sequence at text[at] (its code point in
// codePoint), or 0 for a broken, cut-off, overlong or surrogate one.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at, char32_t& codePoint);
// Upper case as the program lists names: a..z and the accented small letters
// that have a capital in CP437 (ä to Ä, é to É, ...); everything else as it is.
std::string Cp437Upper(std::string_view text);
// A message line for the terminal outside the screen (standard error): UTF-8
// characters stay, and every control character or byte that is no UTF-8 shows
// as its CP437 glyph, so that no byte of a name or a file becomes a control
// sequence.
std::string TerminalLine(std::string_view text);
