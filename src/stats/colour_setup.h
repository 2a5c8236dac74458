// Choosing the seven screen colours and saving them to the draw day's colour file.
#pragma once

#include <string_view>

enum class MenuNext;
struct Program;

MenuNext ColourSetup(Program& program, std::string_view title);
