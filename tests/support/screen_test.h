// The fixture of the screen tests: a Program on the scripted console, run in
// a fresh temporary working directory, with helpers to read the screen.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/scripted_backend.h"
#include "program.h"
#include "support/fake_printer.h"
#include "support/temp_directory.h"

// The colours a cell shows.
struct CellColour {
  int fg = 7;
  int bg = 0;
  bool blink = false;
  bool operator==(const CellColour&) const = default;
};
std::ostream& operator<<(std::ostream& out, const CellColour& colour);

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() { program.printer = &printer; }

  // The len characters from (column, row), CP437.
  std::string TextAt(int column, int row, int len) const { return console.TextAt(column, row, len); }
  CellColour ColourAt(int column, int row) const;
  // The cells where the CP437 text stands when centred on the row: from
  // column 40 - (length div 2), as long as the text.
  std::string CentredAt(int row, std::string_view text) const;
  // The text stands centred on the row; with a colour, its first cell shows
  // that foreground, or those colours.
  void ExpectCentred(int row, std::string_view text) const;
  void ExpectCentred(int row, std::string_view text, int foreground) const;
  void ExpectCentred(int row, std::string_view text, const CellColour& colour) const;
  // The day as the day menu sets it: the value and the caption shown.
  void UseDrawDay(Day day) {
    program.drawDay.day = day;
    program.drawDay.caption = FilesOf(day).caption;
  }
  // Runs the procedure; true when it stopped because the script had no key
  // left, false when it returned by itself.
  template <typename Procedure>
  bool RunUntilScriptEnd(Procedure&& procedure) {
    try {
      procedure();
    } catch (const ScriptEnd&) {
      return true;
    }
    return false;
  }

  TempWorkingDirectory directory;
  ScriptedBackend backend;
  Console console{backend};
  FakePrinter printer;  // ready unless a test scripts it otherwise
  Program program{console};
};
