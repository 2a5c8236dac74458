// The operating manual from hilfe.hlp, paged with the arrow keys.
#pragma once

struct Program;

// Returns with lastKey holding Esc (27).
void ShowManual(Program& program);
