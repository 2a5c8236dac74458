// Code page 437: all program text is held as CP437 bytes in std::string.
// Source literals are UTF-8 and pass through Cp437() once; the terminal shows
// CP437 as Unicode. The two are different types, so that nothing is converted
// twice and no UTF-8 literal reaches the screen unconverted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// UTF-8 text: a source literal, or (named explicitly) text from outside such
// as the command line. CP437 text held in a std::string does not convert.
class Utf8Text {
 public:
  template <std::size_t N>
  constexpr Utf8Text(const char (&literal)[N]) : text_(literal, N - 1) {}
  constexpr explicit Utf8Text(std::string_view text) : text_(text) {}
  constexpr std::string_view View() const { return text_; }

 private:
  std::string_view text_;
};

// CP437 text as the widgets take it, a view for the length of a call. A
// std::string or std::string_view converts, since program text is held as
// CP437 in them (UTF-8 text is held as Utf8Text); a literal only when it is
// plain ASCII, the same bytes in both codes: any other literal does not
// compile, it goes through Cp437().
class Cp437Text {
 public:
  Cp437Text(const std::string& bytes) : bytes_(bytes) {}
  constexpr Cp437Text(std::string_view bytes) : bytes_(bytes) {}
  template <std::size_t N>
  consteval Cp437Text(const char (&ascii)[N]) : bytes_(ascii, N - 1) {
    for (char c : bytes_) {
      if (static_cast<unsigned char>(c) >= 0x80) throw "a literal that is not plain ASCII goes through Cp437()";
    }
  }
  constexpr std::string_view View() const { return bytes_; }

 private:
  std::string_view bytes_;
};

// Converts UTF-8 text to CP437; characters without a CP437 form become '?'.
std::string Cp437(Utf8Text utf8);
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
