// The menu of the five determination methods for one game kind or system.
#pragma once

#include <string_view>

struct Program;

void MethodMenu(Program& program, std::string_view kindTitle, int numberCount);
