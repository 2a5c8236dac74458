// The character encoding of the user's locale, shared by the terminal (which
// shows text in it) and the file names (which are stored in it).
#pragma once

#include <string>
#include <string_view>

// The codeset of the locale (LC_ALL, LC_CTYPE, LANG) as the C library names
// it ("UTF-8", "ISO-8859-1", "ANSI_X3.4-1968", ...). A locale this system does
// not have is taken at its word: the codeset in its name ("de_DE.UTF-8"),
// plain ASCII when the name has none.
std::string_view LocaleCodeset();
// The codeset a locale name gives after its dot ("de_DE.ISO-8859-15@euro":
// "ISO-8859-15"); ASCII's name when there is none.
std::string CodesetInLocaleName(std::string_view name);
// Whether two codeset names mean the same one: case, '-' and '_' do not
// count ("utf8" is "UTF-8").
bool SameCodeset(std::string_view a, std::string_view b);
