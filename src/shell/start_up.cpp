/*
 * Runs the program from the first credit screen to the closing message. RunKugelfix resets the
 * colours and the draw count in the shared Program, loads or counts the draws behind the start
 * screen, and then opens the menu that fits the start mode. EndSequence follows in either mode,
 * also when Esc skips the menu.
 */
#include "shell/start_up.h"

#include "archive/dated_archive.h"
#include "archive/draw_files.h"
#include "platform/printer.h"
#include "program.h"
#include "screen/cursor.h"
#include "screen/menu_key.h"
#include "screen/text.h"
#include "shell/credit_screen.h"
#include "shell/draw_day_menu.h"
#include "shell/start_screen.h"

namespace {

void EndSequence(Program& program) {
  program.printer->EndJob();
  Console& console = program.screen.console;
  // The end leaves the program's colour scheme: black background, and below light grey text, set
  // before the last clearing.
  console.SetBackground(0);
  CreditScreen(program, kAccessFirst, kAccessSecond);
  console.SetBackground(0);
  console.SetForeground(7);
  ShowCursor(program.screen);
  console.ClearScreen();
  CentreText(program.screen, 1, 7, " Kugelfix Ende ! ");
  console.GoTo(1, 20);
}

}  // namespace

void RunKugelfix(Program& program, ScreenStart start) {
  CreditScreen(program, kAccessFirst, kAccessSecond);
  HideCursor(program.screen);
  // The defaults must be in place before the background is set and the start screen draws with
  // them.
  program.screen.colours = ColourScheme{};
  program.drawCount = 0;
  program.screen.console.SetBackground(program.screen.colours.background);
  program.screen.console.ClearScreen();
  StartScreen(program);
  const bool today = start == ScreenStart::kToday;
  if (today) {
    // Read whole while the start screen is shown: a faulty file ends the run before the first key.
    program.datedDraws = ReadDatedArchive();
    UseDatedDraws(program);
  } else {
    // The day menu needs only the number of draws of both days at this point, so the archives'
    // lines are just counted.
    program.saturdayDrawCount = CountDrawLines(FilesOf(Day::kSaturday).archive);
    program.wednesdayDrawCount = CountDrawLines(FilesOf(Day::kWednesday).archive);
  }
  if (ReadKeyCode(program.screen) != kEscKey) {
    if (today) {
      TodayMainMenu(program);
    } else {
      DrawDayMenu(program);
    }
  }
  EndSequence(program);
}
