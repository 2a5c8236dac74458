// Game-number files: one saved combination per line ("*", each number
// right-aligned in two characters, "*", CR LF), one directory per game kind,
// names of up to 8 characters in upper case with the extension "Z" and the
// number count. The existence test, the save dialogue and the chooser.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "screen/frame.h"

struct Screen;

// Whether directory + name + "." + extension exists below the working
// directory; filling blanks of the name and case are ignored.
bool GameFileExists(std::string_view directory, std::string_view name, std::string_view extension);

// Where saved lines go: the relative path directory + name + "." +
// extension, and whether the first line replaces the file whole (a new file,
// or one to overwrite) or is appended to it.
struct SaveTarget {
  std::string path;
  bool replace;
};

// Where a dialogue on game-number files stands and which directory it serves.
struct GameFileBox {
  int left;  // the box spans the columns left .. left + 25 from the row top
  int top;
  BoxColours colours;
  std::string_view directory;  // relative to the working directory, with its closing "\"
};

// Asks for the file name in the box, prefilled with defaultName, and settles
// overwrite or append; gives the target, or nothing after Esc. Nothing is
// written yet: a new or overwritten file gets its content with the first
// line, so that a save cut short leaves no empty file and the old content
// whole. A missing directory is reported in the box and gives nothing after a
// key.
std::optional<SaveTarget> SaveDialogue(Screen& screen, const GameFileBox& box, std::string_view defaultName,
                                       std::string_view extension);

// Lists the files of the box's directory whose extension is the pattern's
// ("*.z6 ": Z6, case and filling blanks ignored) in the box and lets the
// user pick one with Up, Down and Return. Names are shown in CP437; one that
// has none or that DOS refuses is not offered. Of more than 196 files the
// first 196 are offered, and a line on row 20 says so. Returns the full path
// working directory + "\" + directory + name, or nothing when nothing was
// chosen (Esc, or Return without a file to choose).
std::optional<std::string> ChooseGameFile(Screen& screen, const GameFileBox& box, std::string_view pattern);
