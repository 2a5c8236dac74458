// The face of every screen: the double-line frame with its separators, the
// credit line, the status line of row 4 and the two info lines.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/cp437.h"

struct Screen;

// What the status line of row 4 shows: both draw counts and the draw-day
// caption.
struct StatusLine {
  std::uint16_t saturdayDraws = 0;
  std::uint16_t wednesdayDraws = 0;
  std::string_view caption;
};

// The pause between two pictures of an opening animation.
constexpr int kAnimationStepMs = 4;

// A double-line box; sets the background, then the foreground. Nothing inside
// is cleared.
void DrawBox(Screen& screen, int left, int right, int top, int bottom, int frameColour, int backgroundColour);
// A single line ╟──╢ across the frame; sets the foreground only.
void DrawSeparator(Screen& screen, int left, int row, int right, int colour);
// Blanks rows 22 and 23 (columns 2..79), centres the two lines on them and
// leaves the foreground at 7.
void ShowInfoLines(Screen& screen, int colour, Cp437Text line1, Cp437Text line2);
// The program's credit text centred on row 2.
void ShowCredit(Screen& screen, int colour);
// The standard screen without title and info lines, after its opening
// animation: frame, separators on rows 3, 5, 21, " Info ", credit line and the
// status line (both draw counts and the draw-day caption).
void DrawScreenFrame(Screen& screen, const StatusLine& status);
// The same screen at once, without the animation, so that a colour change is
// seen immediately.
void DrawScreenFrameWithoutAnimation(Screen& screen, const StatusLine& status);
