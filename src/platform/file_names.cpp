#include "platform/file_names.h"

#include <langinfo.h>
#include <locale.h>

#include "platform/cp437.h"

namespace {

bool IsLatin1(std::string_view codeset) {
  std::string plain;
  for (char c : codeset) {
    if (c != '-' && c != '_') plain += c;
  }
  return Cp437Upper(plain) == "ISO88591";
}

}  // namespace

std::string_view LocaleCodeset() {
  static const std::string codeset = [] {
    // A locale object of its own, so that the program's C locale stays as it is.
    const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return std::string("UTF-8");
    std::string name = nl_langinfo_l(CODESET, locale);
    freelocale(locale);
    return name;
  }();
  return codeset;
}

std::optional<std::string> NameToCp437(std::string_view systemName, std::string_view codeset) {
  const bool latin1 = IsLatin1(codeset);
  std::string name;
  for (std::size_t i = 0; i < systemName.size();) {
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
    bytes += cp <= 0xFF ? static_cast<char>(cp) : c;
  }
  return bytes;
}

bool IsDosName(std::string_view name) {
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || std::string_view("\"*+,/:;<=>?[\\]|").find(c) != std::string_view::npos) {
      return false;
    }
  }
  return true;
}
