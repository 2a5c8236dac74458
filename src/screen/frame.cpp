/*
 * Draws the double-line frame and its fixed texts straight to the console, which keeps colours and
 * position between calls. Both full-screen functions end with the same box and then call
 * DrawFrameContent; only the way to that box differs. The box has to come first, as the separators
 * overwrite its side edges and the later texts use the background it set.
 */
#include "screen/frame.h"

#include <algorithm>
#include <string>

#include "screen/screen.h"
#include "screen/text.h"

namespace {

constexpr char kTopLeft = '\xC9', kTopRight = '\xBB', kBottomLeft = '\xC8', kBottomRight = '\xBC';
constexpr char kDoubleLine = '\xCD', kDoubleEdge = '\xBA';
constexpr char kSeparatorLeft = '\xC7', kSeparatorRight = '\xB6', kSingleLine = '\xC4';

constexpr char kCredit[] = " Kugelfix  -  Lottozahlen ermitteln und auswerten ";
constexpr char kStatusText[] = "Samstagsziehungen                            Mittwochsziehungen";

// Everything of the standard screen after its box: separators, labels and the
// status line.
void DrawFrameContent(Screen& screen, const StatusLine& status) {
  const ColourScheme& colours = screen.colours;
  // The line ends replace the frame's edge characters in columns 1 and 80. Row 21 must be drawn
  // before " Info ", which is written into it.
  for (int row : {3, 5, 21}) DrawSeparator(screen, 1, row, 80, colours.frame);
  CentreText(screen, 21, colours.title, " Info ");
  ShowCredit(screen, colours.title);
  WriteNumber(screen, 3, 4, colours.numbers, status.saturdayDraws, 5);
  WriteNumber(screen, 73, 4, colours.numbers, status.wednesdayDraws, 5);
  CentreText(screen, 4, colours.infoText, kStatusText);
  // Written last, because the blanks between the two words of kStatusText cover these columns and
  // would wipe the caption.
  WriteAt(screen, 33, 4, colours.title, status.caption);
}

}  // namespace

void DrawBox(Screen& screen, const BoxEdges& edges, int frameColour, int backgroundColour) {
  Console& console = screen.console;
  console.SetBackground(backgroundColour);
  console.SetForeground(frameColour);
  // Edges 1 and 80 leave 78 cells between the corners. Without the lower bound of 0, a negative
  // count would become a huge size_t and the string constructor would throw.
  const std::string line(static_cast<std::size_t>(std::max(0, edges.right - edges.left - 1)), kDoubleLine);
  console.GoTo(edges.left, edges.top);
  console.Write(kTopLeft + line + kTopRight);
  console.GoTo(edges.left, edges.bottom);
  console.Write(kBottomLeft + line + kBottomRight);
  for (int row = edges.top + 1; row < edges.bottom; ++row) {
    console.GoTo(edges.left, row);
    console.Write(kDoubleEdge);
    console.GoTo(edges.right, row);
    console.Write(kDoubleEdge);
  }
}

void DrawSeparator(Screen& screen, int left, int row, int right, int colour) {
  screen.console.SetForeground(colour);
  screen.console.GoTo(left, row);
  screen.console.Write(kSeparatorLeft +
                       std::string(static_cast<std::size_t>(std::max(0, right - left - 1)), kSingleLine) +
                       kSeparatorRight);
}

void ShowInfoLines(Screen& screen, int colour, Cp437Text line1, Cp437Text line2) {
  // Without the blanks a shorter line would leave the ends of a longer one standing; the frame at
  // columns 1 and 80 is spared.
  const std::string blanks(78, ' ');
  WriteAt(screen, 2, 22, colour, blanks);
  WriteAt(screen, 2, 23, colour, blanks);
  CentreText(screen, 22, colour, line1);
  CentreText(screen, 23, colour, line2);
  screen.console.SetForeground(7);
}

void ShowCredit(Screen& screen, int colour) { CentreText(screen, 2, colour, kCredit); }

void DrawScreenFrame(Screen& screen, const StatusLine& status) {
  const ColourScheme& colours = screen.colours;
  Console& console = screen.console;
  console.SetBackground(colours.background);
  console.ClearScreen();
  // Shrinking from the full inner area to the middle, then growing to the frame.
  for (int i = 0; i <= 10; ++i) {
    console.ClearScreen();
    // At i = 10 the box is down to columns 12..69 and rows 12..13, where no row is left for side
    // edges.
    DrawBox(screen, {.left = 2 + i, .right = 79 - i, .top = 2 + i, .bottom = 23 - i}, colours.frame,
            colours.background);
    console.AnimationStep(kAnimationStepMs);
  }
  for (int i = 0; i <= 10; ++i) {
    console.ClearScreen();
    // Starts one cell outside the last small box and reaches columns 1..80, rows 1..24 at i = 10,
    // the frame that DrawFrameContent expects.
    DrawBox(screen, {.left = 11 - i, .right = 70 + i, .top = 11 - i, .bottom = 14 + i}, colours.frame,
            colours.background);
    console.AnimationStep(kAnimationStepMs);
  }
  DrawFrameContent(screen, status);
}

void DrawScreenFrameWithoutAnimation(Screen& screen, const StatusLine& status) {
  const ColourScheme& colours = screen.colours;
  screen.console.SetBackground(colours.background);
  screen.console.ClearScreen();
  DrawBox(screen, {.left = 1, .right = 80, .top = 1, .bottom = 24}, colours.frame, colours.background);
  DrawFrameContent(screen, status);
}
