// Printing a range of archived draws on the printer output.
#pragma once

struct DrawRange;
struct Program;

// One print job named after the day and the range ("Samstagsziehungen 7-9",
// in today's mode "Ziehungen 7-9"):
// two empty lines, the paper header and one empty line, then one line per
// draw of the range, each ended by CR LF. A key pressed meanwhile is read after
// the current line: Esc stops the printing (true), any other key is dropped;
// what was printed until then is the job.
bool PrintDraws(Program& program, const DrawRange& range);
