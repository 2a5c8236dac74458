#include "stats/number_search.h"

#include "program.h"

// Placeholder until the search is built.
void SearchNumber(Program& program, std::string_view) { program.lastKey = ' '; }
