// CP437/UTF-8 conversion on any bytes: UTF-8 text becomes at most one CP437
// byte per input byte, and CP437 text survives the way to UTF-8 and back,
// both as printed text and, for the bytes that are characters (not the
// control codes, whose glyphs are only shown), as the glyphs the terminal shows.
#include "platform/cp437.h"

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = Bytes(data, size);
  Require(Cp437(Utf8Text(bytes)).size() <= bytes.size(), "one CP437 byte at most per UTF-8 byte");
  Require(Cp437(Utf8Text(Cp437TextToUtf8(bytes))) == bytes, "printed text converts back");
  std::string characters, glyphs;
  for (const std::uint8_t byte : bytes) {
    if (byte < 32 || byte == 127) continue;
    characters += static_cast<char>(byte);
    glyphs += Cp437ToUtf8(byte);
    Require(UnicodeToCp437(Cp437ToUnicode(byte)) == byte, "a glyph names its byte");
  }
  Require(Cp437(Utf8Text(glyphs)) == characters, "shown glyphs convert back");
  return 0;
}
