#include "screen/frame.h"

#include <algorithm>
#include <string>

#include "program.h"
#include "screen/text.h"

namespace {

constexpr char kTopLeft = '\xC9', kTopRight = '\xBB', kBottomLeft = '\xC8', kBottomRight = '\xBC';
constexpr char kDoubleLine = '\xCD', kDoubleEdge = '\xBA';
constexpr char kSeparatorLeft = '\xC7', kSeparatorRight = '\xB6', kSingleLine = '\xC4';

constexpr char kCredit[] = " Kugelfix  -  Lottozahlen ermitteln und auswerten ";
constexpr char kStatusText[] = "Samstagsziehungen                            Mittwochsziehungen";

// Everything of the standard screen after its box: separators, labels and the
// status line.
void DrawFrameContent(Program& program) {
  const ColourScheme& colours = program.colours;
  for (int row : {3, 5, 21}) DrawSeparator(program, 1, row, 80, colours.frame);
  CentreText(program, 21, colours.title, " Info ");
  ShowCredit(program, colours.title);
  WriteNumber(program, 3, 4, colours.numbers, program.saturdayDrawCount, 5);
  WriteNumber(program, 73, 4, colours.numbers, program.wednesdayDrawCount, 5);
  CentreText(program, 4, colours.infoText, kStatusText);
  WriteAt(program, 33, 4, colours.title, program.drawDay.caption);
}

}  // namespace

void DrawBox(Program& program, int left, int right, int top, int bottom, int frameColour, int backgroundColour) {
  Console& console = program.console;
  console.SetBackground(backgroundColour);
  console.SetForeground(frameColour);
  const std::string line(static_cast<std::size_t>(std::max(0, right - left - 1)), kDoubleLine);
  console.GoTo(left, top);
  console.Write(kTopLeft + line + kTopRight);
  console.GoTo(left, bottom);
  console.Write(kBottomLeft + line + kBottomRight);
  for (int row = top + 1; row < bottom; ++row) {
    console.GoTo(left, row);
    console.Write(kDoubleEdge);
    console.GoTo(right, row);
    console.Write(kDoubleEdge);
  }
}

void DrawSeparator(Program& program, int left, int row, int right, int colour) {
  program.console.SetForeground(colour);
  program.console.GoTo(left, row);
  program.console.Write(kSeparatorLeft +
                        std::string(static_cast<std::size_t>(std::max(0, right - left - 1)), kSingleLine) +
                        kSeparatorRight);
}

void ShowInfoLines(Program& program, int colour, std::string_view line1, std::string_view line2) {
  const std::string blanks(78, ' ');
  WriteAt(program, 2, 22, colour, blanks);
  WriteAt(program, 2, 23, colour, blanks);
  CentreText(program, 22, colour, line1);
  CentreText(program, 23, colour, line2);
  program.console.SetForeground(7);
}

void ShowCredit(Program& program, int colour) { CentreText(program, 2, colour, kCredit); }

void DrawScreenFrame(Program& program) {
  const ColourScheme& colours = program.colours;
  Console& console = program.console;
  console.SetBackground(colours.background);
  console.ClearScreen();
  // Shrinking from the full inner area to the middle, then growing to the frame.
  for (int i = 0; i <= 10; ++i) {
    console.ClearScreen();
    DrawBox(program, 2 + i, 79 - i, 2 + i, 23 - i, colours.frame, colours.background);
    console.AnimationStep(kAnimationStepMs);
  }
  for (int i = 0; i <= 10; ++i) {
    console.ClearScreen();
    DrawBox(program, 11 - i, 70 + i, 11 - i, 14 + i, colours.frame, colours.background);
    console.AnimationStep(kAnimationStepMs);
  }
  DrawFrameContent(program);
}

void DrawScreenFrameWithoutAnimation(Program& program) {
  const ColourScheme& colours = program.colours;
  program.console.SetBackground(colours.background);
  program.console.ClearScreen();
  DrawBox(program, 1, 80, 1, 24, colours.frame, colours.background);
  DrawFrameContent(program);
}
