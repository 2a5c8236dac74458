// Searching the archive for draws that hold up to six chosen numbers.
#pragma once

#include <string_view>

struct Program;

void SearchNumber(Program& program, std::string_view title);
