#include "shell/draw_day_menu.h"

#include <cstdint>

#include "archive/draw_files.h"
#include "platform/cp437.h"
#include "program.h"
#include "screen/colour_scheme.h"
#include "screen/cursor.h"
#include "screen/frame.h"
#include "screen/menu.h"
#include "shell/main_menu.h"
#include "shell/manual_viewer.h"

namespace {

// What the menu shows and counts of a day; its files are the day's row of kDrawDays.
struct DaySetting {
  Day day;
  Cp437Text loadingText;
  std::uint16_t Program::*drawCount;
};

constexpr DaySetting kSaturday{Day::kSaturday, " Samstagszahlen werden geladen ", &Program::saturdayDrawCount};
constexpr DaySetting kWednesday{Day::kWednesday, " Mittwochszahlen werden geladen ", &Program::wednesdayDrawCount};

// Makes the day the selected one and loads its colours.
const DrawDayFiles& SelectDay(Program& program, Day day) {
  const DrawDayFiles& files = FilesOf(day);
  program.drawDay.day = day;
  program.drawDay.caption = files.caption;
  LoadColourScheme(program.screen.colours, files.colourFile);
  return files;
}

// Makes the day the selected one, loads its colours and draws, and opens
// its main menu.
MenuNext PlayDay(Program& program, const DaySetting& day) {
  ShowInfoLines(program.screen, program.screen.colours.infoText, day.loadingText, " Bitte warten ");
  program.drawCount = program.*day.drawCount;
  const DrawDayFiles& files = SelectDay(program, day.day);
  LoadDrawArchive(program.archive, program.frequencies, files.archive, program.drawDay.IsSaturday());
  return MainMenu(program, Cp437(" Hauptmenü "));
}

const MenuEntry<Program> kEntries[] = {
    {'1', 9, " 1.  L o t t o    a m    S a m s t a g    ", [](Program& p) { return PlayDay(p, kSaturday); }},
    {'2', 13, " 2.  L o t t o    a m    M i t t w o c h  ", [](Program& p) { return PlayDay(p, kWednesday); }},
    {'3', 17, " 3.  B e d i e n u n g s a n l e i t u n g",
     [](Program& p) {
       ShowManual(p);
       return MenuNext::kStay;
     }},
};

// In the default colours with a blank caption, whatever day was open before.
void DrawChoice(Program& program) {
  HideCursor(program.screen);
  program.screen.colours = ColourScheme{};
  program.drawDay.day = Day::kNone;
  program.drawDay.caption = std::string(17, ' ');
  DrawMenuScreen(program.screen, Status(program), Cp437(" Vorauswahl - Menü "));
}

}  // namespace

void DrawDayMenu(Program& program) { RunMenu<Program>(program.screen, program, kEntries, {.drawScreen = DrawChoice}); }

void TodayMainMenu(Program& program) {
  SelectDay(program, Day::kToday);
  MainMenu(program, Cp437(" Hauptmenü "));
}
