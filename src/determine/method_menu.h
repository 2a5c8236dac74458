// The menu of the five determination methods for one game kind or system.
#pragma once

#include <string_view>

enum class MenuNext;
struct Program;

MenuNext MethodMenu(Program& program, std::string_view kindTitle, int numberCount);
