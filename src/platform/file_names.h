// File names between this system and the program: on disk a name is bytes in
// the locale's encoding (UTF-8 in practice), the program holds and shows it as
// CP437 like all its text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/locale_codeset.h"

// The name in CP437, decoded from the codeset (ISO-8859-1 byte by byte, any
// other as UTF-8: the C locale's ASCII is a part of it); nothing when a
// character has no CP437 form or the bytes are no text of the codeset.
std::optional<std::string> NameToCp437(std::string_view systemName, std::string_view codeset = LocaleCodeset());
// The bytes on disk for a CP437 name, the other way round; a character the
// codeset cannot hold stays as its CP437 byte.
std::string NameFromCp437(std::string_view name, std::string_view codeset = LocaleCodeset());

// Whether DOS accepts the CP437 name: no control character and none of
// " * + , / : ; < = > ? [ \ ] |.
bool IsDosName(std::string_view name);
