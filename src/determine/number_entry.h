// The entry of a combination position by position, each offered with a
// preset that Return accepts; used by the own numbers and the recommendation.
#pragma once

#include "determine/combination.h"
#include "determine/determination_screen.h"

struct Program;

// Fills presets position by position (a number may not stand twice) and
// shows it with the position being entered marked; presets then hold the
// combination as entered, the presets of the next entry. Copies it to the
// visit's combination and answers kNext, or kCancelled for Esc.
Produced NumberEntry(Program& program, DeterminationVisit& visit, Combination& presets);
