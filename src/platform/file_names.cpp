/*
 * Carries file names between the disk's encoding and CP437, taking ISO-8859-1 byte by byte and
 * anything else as UTF-8. Reading is strict and gives up at the first character it cannot hold;
 * writing always yields a name.
 */
#include "platform/file_names.h"

#include "platform/cp437.h"

namespace {

bool IsLatin1(std::string_view codeset) { return SameCodeset(codeset, "ISO-8859-1"); }

}  // namespace

std::optional<std::string> NameToCp437(std::string_view systemName, std::string_view codeset) {
  const bool latin1 = IsLatin1(codeset);
  std::string name;
  for (std::size_t i = 0; i < systemName.size();) {
    // For ISO-8859-1 this preset is already the code point; for UTF-8 the decoder overwrites it.
    char32_t cp = static_cast<unsigned char>(systemName[i]);
    const std::size_t n = latin1 ? 1 : Utf8SequenceAt(systemName, i, cp);
    if (n == 0) return std::nullopt;
    i += n;
    if (cp < 0x80) {
      name += static_cast<char>(cp);
      continue;
    }
    const std::uint8_t byte = UnicodeToCp437(cp);
    if (byte == 0) return std::nullopt;
    name += static_cast<char>(byte);
  }
  return name;
}

std::string NameFromCp437(std::string_view name, std::string_view codeset) {
  if (!IsLatin1(codeset)) return Cp437TextToUtf8(name);
  std::string bytes;
  for (char c : name) {
    const char32_t cp = static_cast<unsigned char>(c) < 0x80 ? static_cast<unsigned char>(c)
                                                             : Cp437ToUnicode(static_cast<std::uint8_t>(c));
    // 0x81 becomes FC, but 0xBA (U+2551) does not fit in a byte and stays BA, which reads back as
    // another character.
    bytes += cp <= 0xFF ? static_cast<char>(cp) : c;
  }
  return bytes;
}

// An empty name passes, as do dots, spaces and bytes from 128 up.
bool IsDosName(std::string_view name) {
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || std::string_view("\"*+,/:;<=>?[\\]|").find(c) != std::string_view::npos) {
      return false;
    }
  }
  return true;
}
