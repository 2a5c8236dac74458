// Random numbers: a fresh combination for every press of the space bar, from
// the 32-bit generator the program has always used, seeded from the clock.
#pragma once

#include <cstdint>
#include <string_view>

#include "determine/combination.h"
#include "platform/backend.h"

struct DeterminationKind;
struct Program;

// Low 16 bits hour x 256 + minute, high 16 bits second x 256 + hundredth.
std::uint32_t TimeSeed(const TimeOfDay& time);
// Advances the state (x 134775813 + 1, modulo 2^32) and gives (state div 65536) mod 50.
int NextDraw(std::uint32_t& state);
// numberCount different numbers 1..49, ascending, drawn from the seed.
Combination RandomCombination(std::uint32_t seed, int numberCount);

void RandomNumbers(Program& program, std::string_view title, const DeterminationKind& kind);
