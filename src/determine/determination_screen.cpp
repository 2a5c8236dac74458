#include "determine/determination_screen.h"

#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "program.h"
#include "screen/fields.h"
#include "screen/frame.h"
#include "screen/game_files.h"
#include "screen/menu_key.h"
#include "screen/printer_check.h"
#include "screen/text.h"

namespace {

// Counters to 0, no save file, the frame with both titles.
void StartVisit(Program& program, std::string_view title, const DeterminationKind& kind, DeterminationVisit& visit) {
  if (visit.printJobOpen) program.printer->EndJob();
  const int numberCount = visit.numberCount;
  visit = DeterminationVisit{};
  visit.numberCount = numberCount;
  DrawScreenFrame(program.screen, Status(program));
  CentreText(program.screen, 5, program.screen.colours.title, title);
  CentreText(program.screen, 6, program.screen.colours.title, kind.systemName);
}

// Asks the source for a combination, counts and shows it; false when the user
// left during the entry.
bool NextCombination(Program& program, std::string_view title, const DeterminationKind& kind, DeterminationVisit& visit,
                     const CombinationSource& source) {
  const Produced produced = source(program, visit);
  if (produced == Produced::kCancelled) return false;
  if (produced == Produced::kFirstAgain) {
    const Combination first = visit.combination;
    StartVisit(program, title, kind, visit);
    visit.combination = first;
  }
  ++visit.combinationCounter;
  ShowCombination(program, visit.combination, 0);
  return true;
}

// "S": the save dialogue at the first "S" of the visit, then one line
// written; false when the dialogue was left with Esc.
bool Save(Program& program, const DeterminationKind& kind, DeterminationVisit& visit,
          const DeterminationMethod& method) {
  bool replace = false;
  if (visit.saveFile.empty()) {
    ShowInfoLines(program.screen, program.screen.colours.infoText, " Bitte geben Sie einen anderen Dateinamen ein,",
                  Cp437(" oder übernehmen Sie den voreingestellten Dateinamen mit Return "));
    const GameFileBox box{
        .left = 28, .top = 13, .colours = BoxColoursOf(program.screen.colours), .directory = kind.gameDirectory};
    std::optional<SaveTarget> target =
        SaveDialogue(program.screen, box, method.defaultFileName, "Z" + std::to_string(visit.numberCount));
    if (!target) return false;
    visit.saveFile = std::move(target->path);
    replace = target->replace;
  }
  // A new or overwritten file appears with its first line or not at all.
  if (replace) {
    ReplaceFile(visit.saveFile, GameNumberLine(visit.combination));
  } else {
    AppendCombination(visit.saveFile, visit.combination);
  }
  ++visit.savedCounter;
  return true;
}

// The name of a visit's print job: the system and the method, as rows 6 and
// 5 show them.
std::string JobTitle(const DeterminationKind& kind, std::string_view title) {
  const std::size_t first = title.find_first_not_of(' ');
  const std::string_view method =
      first == std::string_view::npos ? "" : title.substr(first, title.find_last_not_of(' ') - first + 1);
  return std::string(kind.systemName) + ": " + std::string(method);
}

// "D": the printer check, then one printed line when the printer is ready
// and the key at the message (put into key) was not Esc. The visit's first
// printed line starts its job.
void Print(Program& program, std::string_view title, const DeterminationKind& kind, DeterminationVisit& visit,
           char& key) {
  if (!CheckPrinter(program.screen, *program.printer, kSwitchOnPrinterLine, key)) return;
  ++visit.printedCounter;
  if (!visit.printJobOpen) program.printer->StartJob(JobTitle(kind, title));
  visit.printJobOpen = true;
  PrintCombination(program, visit.printedCounter, visit.combination);
}

bool IsKey(char key, char letter) { return key == letter || key == letter - 'a' + 'A'; }

}  // namespace

void DeterminationScreen(Program& program, std::string_view title, const DeterminationKind& kind,
                         const DeterminationMethod& method, const CombinationSource& source) {
  DeterminationVisit visit;
  visit.numberCount = kind.numberCount;
  StartVisit(program, title, kind, visit);
  bool staying = NextCombination(program, title, kind, visit, source);
  while (staying) {
    ShowInfoLines(program.screen, program.screen.colours.infoText,
                  " S = Zahlen speichern   D = Drucken   Leertaste = Weitere Zahlen ermitteln ", " Esc  = Ende ");
    ShowStatusRow(program, visit);
    char key = program.screen.console.ReadKey().code;  // an extended key is one key: Delete's second code is no "S"
    if (key == kEscKey) break;
    if (IsKey(key, 's')) {
      staying = Save(program, kind, visit, method);
      continue;
    }
    if (IsKey(key, 'd')) {
      Print(program, title, kind, visit, key);
      // The key read at the printer message counts as the screen's key.
      if (key == kEscKey) staying = !method.leaveOnEscAtPrinterMessage;
    }
    if (key == ' ') staying = NextCombination(program, title, kind, visit, source);
  }
  if (visit.printJobOpen) program.printer->EndJob();
}

void ShowStatusRow(Program& program, const DeterminationVisit& visit) {
  const ColourScheme& colours = program.screen.colours;
  CentreText(program.screen, 20, colours.text, std::string(53, ' '));
  WriteAt(program.screen, 32, 20, colours.text, "Kombination Nr");
  WriteNumber(program.screen, 46, 20, colours.numbers, visit.combinationCounter, 6);
  const std::string saved = RightAligned(visit.savedCounter, 5);
  WriteAt(program.screen, 2, 20, colours.numbers, saved);
  WriteAt(program.screen, 2 + static_cast<int>(saved.size()), 20, colours.text, " = Gespeichert");
  WriteAt(program.screen, 62, 20, colours.text, "Gedruckt =");
  WriteNumber(program.screen, 72, 20, colours.numbers, visit.printedCounter, 5);
}

void ShowCombination(Program& program, const Combination& combination, int markedPosition) {
  const int count = combination.count;
  const int firstColumn = 39 - (5 * count) / 4;
  const int firstRowCount = count / 2;
  for (int position = 1; position <= count; ++position) {
    const bool firstRow = position <= firstRowCount;
    const int column = firstColumn + 5 * (firstRow ? position - 1 : position - 1 - firstRowCount);
    const int colour = position == markedPosition ? program.screen.colours.text + 64 : program.screen.colours.numbers;
    WriteNumber(program.screen, column, firstRow ? 9 : 11, colour, combination.at(position), 5);
  }
}

void AppendCombination(std::string_view path, const Combination& combination) {
  AppendTextLine(path, GameNumberLine(combination));
}

void PrintCombination(Program& program, std::uint32_t printedCounter, const Combination& combination) {
  program.printer->Write(PrintedLine(printedCounter, combination));
}
