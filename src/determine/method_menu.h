// The menu of the five determination methods for one game kind or system.
#pragma once

#include <string_view>

enum class MenuNext;
struct DeterminationKind;
struct Program;

MenuNext MethodMenu(Program& program, std::string_view kindTitle, const DeterminationKind& kind);
