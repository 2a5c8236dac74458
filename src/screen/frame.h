// The face of every screen: the double-line frame with its separators, the
// credit line, the status line of row 4 and the two info lines.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/cp437.h"
#include "screen/colour_scheme.h"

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

// The cells a box spans, its frame included: columns left..right, rows
// top..bottom.
struct BoxEdges {
  int left;
  int right;
  int top;
  int bottom;
};

// The colours of a dialogue box: its frame, the text inside and the
// background.
struct BoxColours {
  int frame;
  int text;
  int background;
};
// The dialogue boxes of the screens, in the scheme's frame, text and
// background colours.
inline BoxColours BoxColoursOf(const ColourScheme& colours) {
  return {colours.frame, colours.text, colours.background};
}

// A double-line box; sets the background, then the foreground. Nothing inside
// is cleared.
void DrawBox(Screen& screen, const BoxEdges& edges, int frameColour, int backgroundColour);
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
