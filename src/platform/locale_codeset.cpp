#include "platform/locale_codeset.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>

namespace {

std::string Plain(std::string_view codeset) {
  std::string plain;
  for (char c : codeset) {
    if (c == '-' || c == '_') continue;
    plain += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return plain;
}

// The locale name the C library reads for the character type.
std::string_view LocaleName() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

}  // namespace

std::string_view LocaleCodeset() {
  static const std::string codeset = [] {
    // A locale object of its own, so that the program's C locale stays as it is.
    const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return CodesetInLocaleName(LocaleName());
    std::string name = nl_langinfo_l(CODESET, locale);
    freelocale(locale);
    return name;
  }();
  return codeset;
}

std::string CodesetInLocaleName(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return "ANSI_X3.4-1968";
  const std::string_view codeset = name.substr(dot + 1, name.find('@', dot) - dot - 1);
  return codeset.empty() ? "ANSI_X3.4-1968" : std::string(codeset);
}

bool SameCodeset(std::string_view a, std::string_view b) { return Plain(a) == Plain(b); }
