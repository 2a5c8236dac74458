// The command line answered before the terminal is taken over: the table's
// commands called by their names, wrong calls refused, the program's own
// arguments left to it.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/command_line_call.h"
#include "support/temp_directory.h"

namespace fs = std::filesystem;

namespace {

TEST(CommandLineOption, AnswersOrLeavesTheArgumentsToTheProgram) {
  struct Case {
    std::vector<std::string> arguments;
    std::optional<int> exitCode;
    std::string outStart;  // what standard output begins with
    std::string errStart;  // what standard error begins with; "" when it stays empty
  };
  const Case cases[] = {
      {{}, std::nullopt, "", ""},
      {{"Glück·Fee", "eeF·kcülG"}, std::nullopt, "", ""},  // the program's own arguments
      {{"-"}, std::nullopt, "", ""},
      {{"heute"}, std::nullopt, "", ""},
      {{"heute", "x"}, 2, "", "kugelfix heute: falscher Aufruf\n"},
      {{"heute", "--dry-run"}, 2, "", "kugelfix heute: Option --dry-run gehört nicht hierher\n"},
      {{"--help"}, 0, "Aufruf: kugelfix ", ""},
      {{"-h"}, 0, "Aufruf: kugelfix ", ""},
      {{"--version"}, 0, "kugelfix 9.8\n", ""},
      {{"-V"}, 0, "kugelfix 9.8\n", ""},
      {{"-x"}, 2, "", "kugelfix: unbekannte Option -x\nAufruf: kugelfix "},
      {{"--unbekannt"}, 2, "", "kugelfix: unbekannte Option --unbekannt\n"},
      {{"-v"}, 2, "", "kugelfix: unbekannte Option -v\n"},
      {{"Glück·Fee", "--bogus"}, 2, "", "kugelfix: unbekannte Option --bogus\n"},
      {{"Glück·Fee", "--help"}, 2, "", "kugelfix: Option --help gehört nicht hierher\n"},
      {{"--version", "x"}, 2, "", "kugelfix --version: falscher Aufruf\n"},
      {{"-V", "-x"}, 2, "", "kugelfix --version: unbekannte Option -x\n"},
      {{"--help", "--version"}, 2, "", "kugelfix --help: Option --version gehört nicht hierher\n"},
      {{"-h", "--bogus"}, 2, "", "kugelfix --help: unbekannte Option --bogus\n"},
      {{"--init", "a", "b"}, 2, "", "kugelfix --init: falscher Aufruf\n"},
      {{"--init", "--bogus"}, 2, "", "kugelfix --init: unbekannte Option --bogus\n"},
      {{"--init", "neu", "-f"}, 2, "", "kugelfix --init: unbekannte Option -f\n"},
      {{"--init", "--replace"}, 2, "", "kugelfix --init: Option --replace gehört nicht hierher\n"},
      {{"import"}, 2, "", "kugelfix import: falscher Aufruf\n"},
      {{"import", "a.json", ""}, 2, "", "kugelfix import: falscher Aufruf\n"},  // several files, none empty
      {{"import", "--ersetzen", "a.json"}, 2, "", "kugelfix import: unbekannte Option --ersetzen\n"},
      {{"import", "a.json", "-n"}, 2, "", "kugelfix import: unbekannte Option -n\n"},
      {{"import", "--init", "a.json"}, 2, "", "kugelfix import: Option --init gehört nicht hierher\n"},
      {{"--bogus", "\x1b[2J"}, 2, "", "kugelfix: unbekannte Option --bogus\n"},
      // No byte of an option reaches the terminal as a control sequence.
      {{"-\x1b[2J"}, 2, "", "kugelfix: unbekannte Option -\u2190[2J\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    // A wrong call creates nothing: no folder "--bogus", no archive.
    TempWorkingDirectory directory;
    const Answer answer = Call(c.arguments);
    EXPECT_EQ(answer.exitCode, c.exitCode);
    EXPECT_EQ(answer.out.substr(0, c.outStart.size()), c.outStart);
    if (c.outStart.empty()) {
      EXPECT_EQ(answer.out, "");
    }
    EXPECT_EQ(answer.err.substr(0, c.errStart.size()), c.errStart);
    if (c.errStart.empty()) {
      EXPECT_EQ(answer.err, "");
    } else {
      EXPECT_NE(answer.err.find("\nAufruf: kugelfix "), std::string::npos) << "a wrong call shows the usage";
    }
    EXPECT_TRUE(fs::is_empty(directory.Path()));
  }
  // The screen program starts on the day menu, and for "heute" on today's rules.
  EXPECT_EQ(Call({}).start, ScreenStart::kDayMenu);
  EXPECT_EQ(Call({"Glück·Fee", "eeF·kcülG"}).start, ScreenStart::kDayMenu);
  EXPECT_EQ(Call({"heute"}).start, ScreenStart::kToday);
  EXPECT_NE(Call({"--help"}).out.find("--init [ORDNER]"), std::string::npos);
  EXPECT_NE(Call({"--help"}).out.find("kugelfix import [--replace] [--dry-run] DATEI"), std::string::npos);
}

// The usage is printed from the table of commands, in the columns it has
// always had.
TEST(CommandLineOption, HelpPrintsTheUsageOfEveryCommand) {
  EXPECT_EQ(Call({"--help"}).out,
            "Aufruf: kugelfix                 startet Kugelfix im aktuellen Datenordner\n"
            "        kugelfix --init [ORDNER] legt einen Datenordner an (sonst: hier)\n"
            "        kugelfix import [--replace] [--dry-run] DATEI...\n"
            "                                 übernimmt Ziehungen aus DATEI... (JSON, CSV)\n"
            "        kugelfix draws [--from DATUM] [--to DATUM] [--days mi|sa|mi,sa] [--json]\n"
            "                                 listet die Ziehungen (DATUM: TT.MM.JJJJ)\n"
            "        kugelfix heute           startet Kugelfix nach heutigen Regeln\n"
            "        kugelfix check [--system S] [--superzahl D] [--from DATUM] [--to DATUM]\n"
            "              [--days mi|sa|mi,sa] [--fee CENT] [--json] DATEI\n"
            "                                 wertet DATEI nach heutigen Regeln aus\n"
            "        kugelfix --help, -h      zeigt diese Hilfe\n"
            "        kugelfix --version, -V   zeigt die Version\n"
            "Drucker: KUGELFIX_PRINTER=cups, cups:WARTESCHLANGE, device:GERÄT, file:DATEI\n"
            "Gebühr je Schein und Ziehung (kugelfix heute): KUGELFIX_GEBUEHR=CENT\n"
            "Mehr in \"man kugelfix\" und in der Bedienungsanleitung (Punkt 3 der Vorauswahl).\n");
}

}  // namespace
