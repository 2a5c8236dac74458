#include "screen/game_files.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/cp437.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "screen/fields.h"
#include "screen/frame.h"
#include "screen/menu_key.h"
#include "screen/screen.h"
#include "screen/text.h"

namespace {

constexpr int kInnerWidth = 24;  // the boxes span left .. left + 25
// The list shows four names above and below the selection, within a table of 200.
constexpr std::size_t kMaxListed = 196;
// A longer name (possible outside DOS) is cut so that it stays in the blanked list area.
constexpr int kShownNameWidth = 14;
constexpr std::string_view kCutNote = " Nur die ersten 196 Dateien werden gezeigt ";
constexpr int kNoteRow = 20;

std::string_view WithoutFillingBlanks(std::string_view name) {
  const std::size_t end = name.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1);
}

std::string FileName(std::string_view directory, std::string_view name, std::string_view extension) {
  return std::string(directory) + std::string(WithoutFillingBlanks(name)) + "." + std::string(extension);
}

// width blanks at column left on the rows top..bottom, in the current colours.
void BlankRows(Screen& screen, int left, int top, int bottom, int width) {
  for (int row = top; row <= bottom; ++row) {
    screen.console.GoTo(left, row);
    screen.console.Write(std::string(static_cast<std::size_t>(width), ' '));
  }
}

// The box from its top row down to bottom, with the separator below the first row inside.
void DrawDialogueBox(Screen& screen, const GameFileBox& box, int bottom) {
  const int right = box.left + 25;
  DrawBox(screen, {.left = box.left, .right = right, .top = box.top, .bottom = bottom}, box.colours.frame,
          box.colours.background);
  DrawSeparator(screen, box.left, box.top + 2, right, box.colours.frame);
}

// "Verzeichnis", the box's directory and "fehlt" centred in the box on three
// rows, rowStep apart from firstRow.
void ShowMissingDirectory(Screen& screen, const GameFileBox& box, int firstRow, int rowStep) {
  const std::string rows[] = {"Verzeichnis", CutFromLeft(box.directory, kInnerWidth - 2), "fehlt"};
  for (int i = 0; i < 3; ++i) {
    const int width = static_cast<int>(rows[i].size());
    WriteAt(screen, box.left + 1 + (kInnerWidth - width) / 2, firstRow + i * rowStep, box.colours.text, rows[i]);
  }
}

// The answer to the overwrite question: J, N, A (either case) or Esc.
char OverwriteKey(Screen& screen) {
  for (;;) {
    const char key = ReadKeyCode(screen);
    if (key == kEscKey || std::string_view("jJnNaA").find(key) != std::string_view::npos) return key;
  }
}

// The names of the directory's files with the extension as the chooser offers
// them: in CP437 and in the order of their upper-case forms ("abc.z6" before
// "ZZZ.Z6"). A name that has no CP437 form or that DOS refuses is left out: it
// could not be shown, or not be opened again (a "\" in it would part a folder).
std::vector<std::string> OfferedNames(std::string_view directory, std::string_view extension) {
  std::vector<std::string> names;
  for (const std::string& name : ListFiles(directory, extension)) {
    const std::optional<std::string> shown = NameToCp437(name);
    if (shown && IsDosName(*shown)) names.push_back(*shown);
  }
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return Cp437Upper(a) < Cp437Upper(b); });
  return names;
}

}  // namespace

bool GameFileExists(std::string_view directory, std::string_view name, std::string_view extension) {
  return FileExists(FileName(directory, name, extension));
}

std::optional<SaveTarget> SaveDialogue(Screen& screen, const GameFileBox& box, std::string_view defaultName,
                                       std::string_view extension) {
  const int left = box.left, top = box.top;
  const BoxColours& colours = box.colours;
  const std::string_view directory = box.directory;
  std::string name;
  std::optional<SaveTarget> result;
  screen.console.SetBackground(colours.background);
  for (;;) {
    BlankRows(screen, left, top, top + 6, 25);
    DrawDialogueBox(screen, box, top + 6);
    const std::optional<std::string> typed = TextField(screen, left + 9, top + 1, colours.text, defaultName);
    if (!typed) {
      BlankRows(screen, left, top, top + 6, 26);
      return std::nullopt;
    }
    name = *typed;
    const std::string path = FileName(directory, name, extension);
    if (!DirectoryExists(directory)) {
      ShowMissingDirectory(screen, box, top + 3, 1);
      ShowInfoLines(screen, screen.colours.infoText, " Die Zahlen werden nicht gespeichert ", " Taste = Weiter ");
      screen.console.ReadKey();
      BlankRows(screen, left, top, top + 6, 26);
      return std::nullopt;
    }
    if (!GameFileExists(directory, name, extension)) {
      result = SaveTarget{path, true};
      break;
    }
    WriteAt(screen, left + 6, top + 3, colours.text, "Datei Existiert");
    WriteAt(screen, left + 3, top + 4, colours.text, Cp437("Überschreiben ?  J/N"));
    WriteAt(screen, left + 3, top + 5, colours.text, Cp437("Zahlen anhängen =  A"));
    const char answer = OverwriteKey(screen);
    if (answer == 'n' || answer == 'N') continue;  // ask again, from the default name
    if (answer != kEscKey) result = SaveTarget{path, answer == 'j' || answer == 'J'};
    break;
  }
  BlankRows(screen, left, top, top + 6, 25);
  DrawDialogueBox(screen, box, top + 6);
  WriteAt(screen, left + 7, top + 1, colours.frame, "Dateiname !");
  WriteAt(screen, left + 7, top + 4, colours.text, name + "." + std::string(extension));
  return result;
}

std::optional<std::string> ChooseGameFile(Screen& screen, const GameFileBox& box, std::string_view pattern) {
  const int left = box.left, top = box.top;
  const BoxColours& colours = box.colours;
  const std::string_view directory = box.directory;
  Console& console = screen.console;
  DrawDialogueBox(screen, box, top + 12);
  std::string working = WorkingDirectory();
  const bool root = working == "\\";
  if (!root) {
    working += "\\";
    WriteAt(screen, left + 2, top + 1, colours.text,
            CutFromLeft("\\" + std::string(directory) + std::string(pattern), kInnerWidth - 1));
  }
  console.SetForeground(colours.text);

  // "*.z6 " names the extension Z6: the blank only fills the three-character field.
  const std::string_view extension = WithoutFillingBlanks(pattern.substr(pattern.find('.') + 1));
  const bool present = DirectoryExists(directory);
  std::vector<std::string> names;
  if (present) names = OfferedNames(directory, extension);
  const bool cut = names.size() > kMaxListed;
  if (cut) names.resize(kMaxListed);
  const int count = static_cast<int>(names.size());
  // Below the box, on the row above the info lines: they hold the caller's sentence.
  const int noteColumn = 40 - static_cast<int>(kCutNote.size()) / 2;
  if (cut) WriteAt(screen, noteColumn, kNoteRow, colours.text, kCutNote);
  if (!present) {
    ShowMissingDirectory(screen, box, top + 5, 2);
  } else if (count == 0) {
    WriteAt(screen, left + 4, top + 5, colours.text, " Keine Spielzahlen");
    WriteAt(screen, left + 4, top + 7, colours.text, "       Datei      ");
    WriteAt(screen, left + 4, top + 9, colours.text, "     gefunden     ");
  }
  const auto shown = [&](int entry) {
    return entry >= 1 && entry <= count
               ? Cp437Upper(CutFromLeft(names[static_cast<std::size_t>(entry - 1)], kShownNameWidth))
               : std::string(" ");
  };

  int first = count - 4;  // the list shows entries first .. first + 8; first + 4 is selected
  char key = 0;
  do {
    if (count > 0) {
      BlankRows(screen, left + 1, top + 3, top + 11, 20);
      for (int i = 0; i < 4; ++i) WriteAt(screen, left + 7, top + 3 + i, colours.text, shown(first + i));
      console.SetBackground(colours.text);
      WriteAt(screen, left + 7, top + 7, colours.background, shown(first + 4));
      console.SetBackground(colours.background);
      for (int i = 5; i <= 8; ++i) WriteAt(screen, left + 7, top + 3 + i, colours.text, shown(first + i));
    }
    const Key pressed = console.ReadKey();
    key = pressed.code;
    if (pressed == ExtendedKey(kScanUp)) --first;
    if (pressed == ExtendedKey(kScanDown)) ++first;
    first = std::min(std::max(first, -3), count - 4);
  } while (key != kReturnKey && key != kEscKey);

  std::optional<std::string> result;
  if (key == kReturnKey && count > 0) {
    result = working + std::string(directory) + names[static_cast<std::size_t>(first + 3)];
  }
  BlankRows(screen, left, top, top + 12, 26);
  if (cut) BlankRows(screen, noteColumn, kNoteRow, kNoteRow, static_cast<int>(kCutNote.size()));
  return result;
}
