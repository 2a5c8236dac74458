// The operating manual from hilfe.hlp, moved line by line with the arrow keys.
#pragma once

struct Program;

// Reads the file anew on every call; at most its first 200 lines, each cut to
// 78 characters. Returns when the user presses Esc.
void ShowManual(Program& program);
