// `kugelfix import`: the public archive's sample and CSV tables into the
// archives of a folder, merged after the archive's last draws, refused,
// replaced with a backup, capped at 3000 draws; bad or hostile input and
// refused writes leave every file as it was.
#include "shell/import_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/command_line_call.h"
#include "support/file_size_limit.h"
#include "support/import_run.h"
#include "support/read_deadline.h"
#include "support/temp_directory.h"

namespace fs = std::filesystem;

namespace {

const std::string kSample = KUGELFIX_SAMPLE_HISTORY;

// The archive lines of the sample's weekly draws first..last-1.
std::string WeeklyLines(std::size_t first = 0, std::size_t last = 29) {
  std::string lines;
  for (std::size_t i = first; i < last; ++i) lines += Line(kSampleWeekly[i]);
  return lines;
}

using Result = ImportResult;

TEST(HistoryImport, SampleIntoAnEmptyFolderWritesTheWeeklyDrawsAndSkipsWednesday) {
  TempWorkingDirectory directory;
  const Result dryRun = Import(kSample, false, true);
  EXPECT_EQ(dryRun.exitCode, 0) << dryRun.err;
  EXPECT_TRUE(fs::is_empty(directory.Path())) << "a dry run writes nothing";

  const Result result = Import(kSample);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(directory.ReadFile("SZAHLEN.DAT"), WeeklyLines());
  EXPECT_TRUE(fs::exists("MZAHLEN.DAT")) << "the program needs both archives";
  EXPECT_EQ(directory.ReadFile("MZAHLEN.DAT"), "");
  EXPECT_TRUE(Holds(dryRun.out,
                    "szahlen.dat: 29 Ziehungen würden angehängt vom 09.10.1955 bis 18.07.2026; dann 29 Ziehungen.\n"
                    "mzahlen.dat: nichts zu übernehmen; die Datei fehlt und würde leer angelegt, denn Kugelfix "
                    "braucht beide Archive.\n"))
      << dryRun.out;
  EXPECT_TRUE(Holds(dryRun.out, "mit Zusatzzahl.\nProbelauf (--dry-run): nichts geschrieben.\n")) << dryRun.out;
  EXPECT_TRUE(Holds(result.out, "mzahlen.dat: nichts zu übernehmen; die Datei fehlte und wird leer angelegt"))
      << result.out;
  EXPECT_TRUE(Holds(result.out, ": 44 Ziehungen gelesen (JSON), 09.10.1955 bis 22.07.2026.\n")) << result.out;
  EXPECT_TRUE(Holds(result.out, "szahlen.dat: 29 Ziehungen angehängt vom 09.10.1955 bis 18.07.2026")) << result.out;
  EXPECT_TRUE(Holds(result.out, "Übersprungen: 15 Mittwochsziehungen")) << result.out;
}

TEST(CommandLineOption, ImportTakesItsOptionsBeforeOrAfterTheFile) {
  TempWorkingDirectory directory;
  for (const auto& arguments :
       {std::vector<std::string>{"import", "--dry-run", KUGELFIX_SAMPLE_HISTORY},
        std::vector<std::string>{"import", KUGELFIX_SAMPLE_HISTORY, "--replace", "--dry-run"}}) {
    const Answer answer = Call(arguments);
    EXPECT_EQ(answer.exitCode, 0) << answer.err;
    EXPECT_NE(answer.out.find("Probelauf (--dry-run): nichts geschrieben."), std::string::npos) << answer.out;
  }
  EXPECT_TRUE(fs::is_empty(directory.Path()));
}

// The archive's ZZ (known before 2013) is kept; the history has none, so it
// is not compared.
TEST(HistoryImport, ArchiveHoldingAPrefixGetsTheRestAndAgainNothing) {
  TempWorkingDirectory directory;
  const std::string prefix = Line(kSampleWeekly[0], 7) + Line(kSampleWeekly[1], 0) + Line(kSampleWeekly[2], 49);
  directory.WriteFile("szahlen.dat", prefix);
  directory.CopyDataFile("mzahlen.dat");
  const std::string wednesday = directory.ReadFile("mzahlen.dat");

  const Result result = Import(kSample);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(directory.ReadFile("szahlen.dat"), prefix + WeeklyLines(3));
  EXPECT_TRUE(Holds(result.out, "szahlen.dat: 26 Ziehungen angehängt vom 30.10.1955 bis 18.07.2026; jetzt 29"))
      << result.out;
  EXPECT_EQ(directory.ReadFile("mzahlen.dat"), wednesday) << "no Wednesday pair in the history";

  const auto before = Folder(directory);
  const Result again = Import(kSample);
  EXPECT_EQ(again.exitCode, 0) << again.err;
  EXPECT_TRUE(Holds(again.out, "szahlen.dat: 0 Ziehungen angehängt")) << again.out;
  EXPECT_EQ(Folder(directory), before);
}

TEST(HistoryImport, OneNewDrawIsCountedInTheSingular) {
  TempWorkingDirectory directory;
  directory.WriteFile("szahlen.dat", WeeklyLines(0, 28));  // all but the newest draw
  directory.CopyDataFile("mzahlen.dat");

  const Result result = Import(kSample);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(directory.ReadFile("szahlen.dat"), WeeklyLines());
  EXPECT_TRUE(Holds(result.out, "szahlen.dat: 1 Ziehung angehängt vom 18.07.2026")) << result.out;
  EXPECT_TRUE(Holds(result.out, "; jetzt 29 Ziehungen.")) << result.out;
}

TEST(HistoryImport, UnrelatedArchiveIsRefusedAndReplacedOnlyWithReplaceKeepingABackup) {
  TempWorkingDirectory directory;
  directory.CopyDataFile("szahlen.dat");
  directory.CopyDataFile("mzahlen.dat");
  const std::string demo = directory.ReadFile("szahlen.dat");
  const auto before = Folder(directory);

  const Result refused = Import(kSample);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_TRUE(Holds(refused.err, "szahlen.dat: Die letzten Ziehungen des Archivs stehen nicht in " + kSample))
      << refused.err;
  EXPECT_TRUE(Holds(refused.err, "--replace")) << refused.err;
  EXPECT_EQ(Folder(directory), before);

  const Result dryRun = Import(kSample, true, true);
  EXPECT_EQ(dryRun.exitCode, 0) << dryRun.err;
  EXPECT_TRUE(Holds(dryRun.out,
                    "szahlen.dat: würde neu geschrieben mit 29 Ziehungen vom 09.10.1955 bis 18.07.2026; die alte "
                    "Datei würde als SZAHLEN.BAK behalten.\n"))
      << dryRun.out;
  EXPECT_FALSE(Holds(dryRun.out, "ist jetzt")) << dryRun.out;
  EXPECT_EQ(Folder(directory), before);

  const Result replaced = Import(kSample, true);
  EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
  EXPECT_EQ(directory.ReadFile("szahlen.dat"), WeeklyLines());
  EXPECT_EQ(directory.ReadFile("SZAHLEN.BAK"), demo);
  EXPECT_TRUE(Holds(replaced.out, "die alte Datei ist jetzt SZAHLEN.BAK")) << replaced.out;

  // Once replaced, the archive fits: the backup of the demo archive stays.
  const auto after = Folder(directory);
  EXPECT_EQ(Import(kSample, true).exitCode, 0);
  EXPECT_EQ(Folder(directory), after);
}

// How a case of bad input stands in the folder: a file with the content, a
// pipe without writer, a file just past the 64 MiB a history may have, or
// one of 200 MB.
enum class Input { kFile, kPipe, kOverLimit, kHuge };

std::string JsonFaultAt(std::size_t byte) {
  return "Die Datei ist kein gültiges JSON (Fehler bei Byte " + std::to_string(byte) + ").";
}

// A record of the payout file: date, numbers, bonus values and quotas as JSON texts.
std::string Payout(const char* date, const char* numbers, const char* bonus, const char* quotas = "{}") {
  return std::string("[{\"draw_date\": \"") + date + "\", \"regular_numbers\": " + numbers +
         ", \"bonus_numbers\": " + bonus + ", \"prize_distribution\": " + quotas + "}]";
}

TEST(HistoryImport, BadOrHostileInputNamesFileRecordAndValueAndWritesNothing) {
  const std::string record = R"({"data":[{"date":"09.10.1955","Lottozahl":[3,12,13,16,23,41]}]})";
  const char* six = "[5, 7, 11, 21, 22, 48]";
  const std::string overflowId = R"({"data":[{"id":1e400)";
  const std::string overflowNumber = R"({"data":[{"date":"09.10.1955","Lottozahl":[3,12,13,16,23,-1e999)";
  const std::string csvRow = "09.10.1955;3;12;13;16;23;41;;";
  const struct {
    const char* name;
    std::string content;
    std::string message;  // what the message holds after "FILE, "
    Input input = Input::kFile;
    std::string file = "verlauf.txt";
    bool withPayouts = false;  // imported together with the payout file's sample, named first
  } cases[] = {
      {"number above 49", R"({"data":[{"date":"09.10.1955","Lottozahl":[3,12,13,16,23,50]}]})",
       "Datensatz 1: Die Zahl 50 liegt nicht zwischen 1 und 49."},
      {"number twice",
       R"({"data":[{"date":"09.10.1955","Lottozahl":[3,12,13,16,23,41]},)"
       R"({"date":"16.10.1955","Lottozahl":[3,12,18,3,32,49]}]})",
       "Datensatz 2: Die Zahl 3 kommt doppelt vor."},
      {"five numbers", R"({"data":[{"date":"09.10.1955","Lottozahl":[3,12,13,16,23]}]})",
       "Datensatz 1: \"Lottozahl\" [3,12,13,16,23] sind nicht sechs Zahlen."},
      {"number as text", R"({"data":[{"date":"09.10.1955","Lottozahl":[3,12,13,16,23,"41"]}]})",
       "Datensatz 1: Der Wert \"41\" ist keine ganze Zahl."},
      {"bad date", R"({"data":[{"date":"31.02.1956","Lottozahl":[3,12,13,16,23,41]}]})",
       "Datensatz 1: Das Datum \"31.02.1956\" ist kein Datum TT.MM.JJJJ."},
      {"out of date order",
       R"({"data":[{"date":"16.10.1955","Lottozahl":[3,12,13,16,23,41]},)"
       R"({"date":"09.10.1955","Lottozahl":[3,12,18,30,32,49]}]})",
       "Datensatz 2: Das Datum 09.10.1955 liegt vor dem Datum 16.10.1955 davor"},
      {"two draws on a Sunday",
       R"({"data":[{"date":"09.10.1955","Lottozahl":[3,12,13,16,23,41]},)"
       R"({"date":"09.10.1955","Lottozahl":[3,12,18,30,32,49]}]})",
       "Datensatz 2: Am 09.10.1955 steht schon eine andere Ziehung (Datensatz 1)"},
      {"broken JSON", R"({"data":[{"date":"09.10.1955","Lottozahl":[3,12,13)", "Die Datei ist kein gültiges JSON"},
      {"JSON without data", R"({"draws":[]})", "Die Datei hat keine Liste \"data\""},
      {"CSV number 0", "09.10.1955;0;12;13;16;23;41\n", "Zeile 1: Die Zahl 0 liegt nicht zwischen 1 und 49."},
      {"CSV no number", "Datum;Z1;Z2;Z3;Z4;Z5;Z6\n09.10.1955;3;12;13;16;23;41\n16.10.1955;3;12;x;30;32;49\n",
       "Zeile 3: Die Zahl \"x\" ist keine Zahl von 1 bis 49."},
      {"CSV bad date", "09.10.1955;3;12;13;16;23;41\n1955-10-32;3;12;18;30;32;49\n",
       "Zeile 2: Das Datum \"1955-10-32\" ist kein Datum"},
      {"CSV ZZ among the six", "09.10.1955;3;12;13;16;23;41;12\n", "Zeile 1: Die Zahl 12 kommt doppelt vor."},
      {"CSV ZZ above 49", "09.10.1955;3;12;13;16;23;41;77\n", "Zeile 1: Die Zusatzzahl 77 liegt nicht"},
      {"CSV draw A on a Saturday", "Datum;Ziehung;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\n18.07.2026;A;5;17;33;35;39;47;1\n",
       "Zeile 2: Ziehung \"A\" am 18.07.2026: Ziehung A und B gibt es nur mittwochs."},
      {"CSV B before A",
       "Datum;Ziehung;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\n22.07.2026;B;1;2;3;4;5;6;7\n22.07.2026;A;8;9;10;11;12;13;14\n",
       "Zeile 3: Am 22.07.2026 steht schon eine andere Ziehung (Zeile 2)"},
      {"CSV header without date", "Tag;Z1;Z2;Z3;Z4;Z5;Z6\n", "Zeile 1: Die Kopfzeile hat keine Spalte \"Datum\"."},
      {"empty file", "", "Die Datei enthält keine Ziehung."},
      // The number ends where the fault is told: at its last byte.
      {"number beyond the double range in an ignored member",
       overflowId + R"(,"date":"09.10.1955","Lottozahl":[3,12,13,16,23,41]}]})", JsonFaultAt(overflowId.size())},
      {"number beyond the double range", overflowNumber + "]}]}", JsonFaultAt(overflowNumber.size())},
      {"content after the JSON", record + "\n{}", JsonFaultAt(record.size() + 2)},
      {"NUL byte and a record after it",
       record + '\0' + R"({"data":[{"date":"16.10.1955","Lottozahl":[3,12,18,30,32,49]}]})",
       "verlauf.txt: Die Datei enthält bei Byte " + std::to_string(record.size() + 1) + " ein Nullbyte"},
      {"CSV NUL byte in an ignored column", csvRow + '\0' + "x\n",
       "verlauf.txt: Die Datei enthält bei Byte " + std::to_string(csvRow.size() + 1) + " ein Nullbyte"},
      {"pipe without writer", "", "verlauf.txt: Das ist keine gewöhnliche Datei, sondern eine Pipe oder ein Gerät.",
       Input::kPipe},
      {"device without end", "", "/dev/zero: Das ist keine gewöhnliche Datei, sondern eine Pipe oder ein Gerät.",
       Input::kFile, "/dev/zero"},
      {"past 64 MiB", "", "verlauf.txt: Die Datei ist größer als 64 MiB", Input::kOverLimit},
      {"200 MB", "", "verlauf.txt: Die Datei ist größer als 64 MiB", Input::kHuge},
      {"seven numbers", R"({"data":[{"date":"09.10.1955","Lottozahl":[3,12,13,16,23,41,44]}]})",
       "Datensatz 1: \"Lottozahl\" [3,12,13,16,23,41,44] sind nicht sechs Zahlen."},
      {"Superzahl 10", R"({"data":[{"date":"07.12.1991","Lottozahl":[6,16,17,41,42,49],"Superzahl":10}]})",
       "Datensatz 1: Die Superzahl 10 liegt nicht zwischen 0 und 9."},
      {"payouts: five numbers", Payout("2013-05-04", "[5, 7, 11, 21, 22]", "[-1, 8]"),
       "Datensatz 1: \"regular_numbers\" [5,7,11,21,22] sind nicht sechs Zahlen."},
      {"payouts: seven numbers after 7 aus 38", Payout("2013-05-04", "[5, 7, 11, 21, 22, 48, 49]", "[-1, 8]"),
       "Datensatz 1: \"regular_numbers\" [5,7,11,21,22,48,49] sind nicht sechs Zahlen."},
      {"payouts: number 50", Payout("2013-05-04", "[5, 7, 11, 21, 22, 50]", "[-1, 8]"),
       "Datensatz 1: Die Zahl 50 liegt nicht zwischen 1 und 49."},
      {"payouts: 29 February of no leap year", Payout("2013-02-29", six, "[-1, 8]"),
       "Datensatz 1: Das Datum \"2013-02-29\" ist kein Datum JJJJ-MM-TT."},
      {"payouts: Superzahl 12", Payout("2013-05-04", six, "[-1, 12]"),
       "Datensatz 1: Die Superzahl 12 liegt nicht zwischen 0 und 9."},
      {"payouts: no Superzahl and ZZ in the pair", Payout("1995-05-20", six, "[12, 40]"),
       "Datensatz 1: \"bonus_numbers\" [12, 40] passen nicht zur Ziehung vom 20.05.1995: Die Superzahl ist 0 bis 9, "
       "die Zusatzzahl 1 bis 49 und keine der sechs Zahlen."},
      {"payouts: a pair before the Superzahl", Payout("1990-05-19", six, "[3, 40]"),
       "Datensatz 1: \"bonus_numbers\" [3, 40]: Am 19.05.1990 gab es keine Superzahl, nur die Zusatzzahl."},
      {"payouts: ZZ among the six", Payout("1990-05-19", six, "[-1, 21]"),
       "Datensatz 1: Die Zusatzzahl 21 ist schon eine der sechs Zahlen."},
      {"payouts: bonus value 50", Payout("1990-05-19", six, "[-1, 50]"),
       "Datensatz 1: Der Wert 50 von \"bonus_numbers\" ist weder -1 noch eine Zahl von 0 bis 49."},
      {"payouts: quota as text", Payout("2013-05-04", six, "[-1, 8]", R"({"3": "8,70"})"),
       "Datensatz 1: Die Quote \"8,70\" der Klasse \"3\" ist kein Betrag von 0 bis 999999999,99 Euro."},
      {"payouts: negative quota", Payout("2013-05-04", six, "[-1, 8]", R"({"3 + SZ": -16.2})"),
       "Datensatz 1: Die Quote -16.2 der Klasse \"3 + SZ\" ist kein Betrag"},
      {"payouts: quota beyond 11 digits of cents", Payout("2013-05-04", six, "[-1, 8]", R"({"6": 1e12})"),
       "Datensatz 1: Die Quote 1000000000000.0 der Klasse \"6\" ist kein Betrag"},
      {"payouts: unknown class", Payout("2013-05-04", six, "[-1, 8]", R"({"3 + X": 5})"),
       "Datensatz 1: Die Gewinnklasse \"3 + X\" gibt es nicht."},
      {"payouts: broken JSON", R"([{"draw_date": "2013-05-04", "regular_numbers": [5, 7)",
       "Die Datei ist kein gültiges JSON"},
      {"payouts: no record", "[]", "Die Datei enthält keine Ziehung."},
      // The payout file's record of 16.12.2025, a Tuesday, is the draw of the day after.
      {"the public archive and the payout file disagree",
       R"({"data":[{"date":"17.12.2025","Lottozahl":[1,2,3,4,5,6],"Superzahl":4}]})",
       "quoten-sample.json, Datensatz 45 (16.12.2025, einen Tag früher datiert): Die Ziehung vom 17.12.2025 (6 13 "
       "25 26 32 37, Superzahl 2) steht in verlauf.txt, Datensatz 1 mit anderen Zahlen (1 2 3 4 5 6, Superzahl 4).",
       Input::kFile, "verlauf.txt", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempWorkingDirectory directory;
    directory.WriteFile("szahlen.dat", WeeklyLines(0, 2));
    directory.CopyDataFile("mzahlen.dat");
    directory.WriteFile("dzahlen.dat", "09.10.1955 So  3 12 13 16 23 41 -  -\r\n");
    if (c.input == Input::kPipe) {
      ASSERT_EQ(::mkfifo("verlauf.txt", 0644), 0);
    } else {
      directory.WriteFile("verlauf.txt", c.content);
      if (c.input == Input::kOverLimit) fs::resize_file("verlauf.txt", (64 << 20) + 1);
      if (c.input == Input::kHuge) fs::resize_file("verlauf.txt", 200'000'000);
    }
    const auto before = Folder(directory);
    const ReadDeadline deadline;  // a pipe or a device read as a file would never end
    const std::string payouts = KUGELFIX_SAMPLE_PAYOUTS;
    const Result result = c.withPayouts ? Import({c.file, payouts}, true) : Import(c.file, true);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(Holds(result.err, "kugelfix import: " + (c.withPayouts ? payouts : c.file))) << result.err;
    EXPECT_TRUE(Holds(result.err, c.message)) << result.err;
    EXPECT_EQ(Folder(directory), before);
  }
}

// A backup is a file of its own: a link planted at its name is replaced by
// it, never written through, also where it leads nowhere yet.
TEST(HistoryImport, BackupNamePlantedAsALinkIsReplacedNotFollowed) {
  for (const char* target : {"opfer.txt", "neu.txt"}) {
    SCOPED_TRACE(target);
    TempWorkingDirectory directory;
    directory.CopyDataFile("szahlen.dat");
    directory.CopyDataFile("mzahlen.dat");
    const std::string demo = directory.ReadFile("szahlen.dat");
    directory.WriteFile("opfer.txt", "fremde Daten\n");
    fs::create_symlink(target, "SZAHLEN.BAK");
    const Result replaced = Import(kSample, true);
    EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
    EXPECT_EQ(directory.ReadFile("opfer.txt"), "fremde Daten\n");
    EXPECT_FALSE(fs::exists("neu.txt"));
    EXPECT_FALSE(fs::is_symlink("SZAHLEN.BAK"));
    EXPECT_EQ(directory.ReadFile("SZAHLEN.BAK"), demo);
    EXPECT_EQ(directory.ReadFile("szahlen.dat"), WeeklyLines());
  }
}

// What refuses the archive's write is asked before the backup is touched, so
// that an older backup stays; a write that fails only after the backup says
// that the backup is written.
TEST(HistoryImport, RefusedReplaceKeepsTheOlderBackupAndAFailedOneSaysItChanged) {
  TempWorkingDirectory directory;
  directory.CopyDataFile("szahlen.dat");
  directory.CopyDataFile("mzahlen.dat");
  directory.WriteFile("SZAHLEN.BAK", "ältere Sicherung\r\n");
  fs::permissions("szahlen.dat", fs::perms(0444));
  const auto before = Folder(directory);
  const Result refused = Import(kSample, true);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(Holds(refused.err, "szahlen.dat konnte nicht geschrieben werden (Runtime error 5")) << refused.err;
  EXPECT_FALSE(Holds(refused.err, "Schon geschrieben")) << refused.err;
  EXPECT_EQ(Folder(directory), before);

  // Room for the backup of one line, not for the archive's 29.
  fs::permissions("szahlen.dat", fs::perms(0644));
  const std::string one = Line({1, 2, 3, 4, 5, 6});
  directory.WriteFile("szahlen.dat", one);
  {
    const FileSizeLimit full(100);
    const Result failed = Import(kSample, true);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(Holds(failed.err, "szahlen.dat konnte nicht geschrieben werden (Runtime error 101")) << failed.err;
    EXPECT_TRUE(Holds(failed.err, "die Datei ist, wie sie war. Schon geschrieben: SZAHLEN.BAK.")) << failed.err;
  }
  EXPECT_EQ(directory.ReadFile("szahlen.dat"), one);
  EXPECT_EQ(directory.ReadFile("SZAHLEN.BAK"), one);
}

TEST(HistoryImport, MissingFileAndFailedWriteLeaveTheArchiveAsItWas) {
  TempWorkingDirectory directory;
  directory.WriteFile("szahlen.dat", WeeklyLines(0, 2));
  directory.CopyDataFile("mzahlen.dat");
  const auto before = Folder(directory);
  const Result missing = Import("fehlt.json");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(Holds(missing.err, "kugelfix import: fehlt.json: Die Datei gibt es nicht.")) << missing.err;
  const Result folder = Import(".");
  EXPECT_EQ(folder.exitCode, 1);
  EXPECT_TRUE(Holds(folder.err, "kugelfix import: .: Das ist ein Ordner, keine Datei.")) << folder.err;
  EXPECT_EQ(Folder(directory), before);

  // Read-only: the replace is refused before any byte is written.
  fs::permissions("szahlen.dat", fs::perms(0444));
  const Result refused = Import(kSample);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(Holds(refused.err, "szahlen.dat konnte nicht geschrieben werden (Runtime error 5")) << refused.err;
  EXPECT_EQ(Folder(directory), before);
}

// An archive the program could not load (the dated one too) is no tail to
// merge after: refused, or with --replace written anew, the broken file kept
// as backup.
TEST(HistoryImport, BrokenArchiveIsRefusedOrReplacedWithItsBackup) {
  TempWorkingDirectory directory;
  const std::string broken = WeeklyLines(0, 2) + "* 1 2 3 4 5 0 0*\r\n";
  directory.WriteFile("szahlen.dat", broken);
  const Result refused = Import(kSample);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(Holds(refused.err, "szahlen.dat ist kein lesbares Archiv: Ziehungsdatei szahlen.dat, Zeile 3"))
      << refused.err;
  EXPECT_EQ(directory.ReadFile("szahlen.dat"), broken);
  const Result replaced = Import(kSample, true);
  EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
  EXPECT_EQ(directory.ReadFile("szahlen.dat"), WeeklyLines());
  EXPECT_EQ(directory.ReadFile("SZAHLEN.BAK"), broken);

  const std::string brokenDated = "18.07.2026 Sa  5 17 33 35 39 50 6  -\r\n";
  directory.WriteFile("dzahlen.dat", brokenDated);
  const Result refusedDated = Import(kSample);
  EXPECT_EQ(refusedDated.exitCode, 1);
  EXPECT_TRUE(Holds(refusedDated.err, "dzahlen.dat ist kein lesbares Archiv: Ziehungsdatei dzahlen.dat, Zeile 1: "
                                      "Zahl 6 \"50\" ist keine Zahl von 1 bis 49. Mit --replace"))
      << refusedDated.err;
  EXPECT_EQ(directory.ReadFile("dzahlen.dat"), brokenDated);
  EXPECT_EQ(Import(kSample, true).exitCode, 0);
  EXPECT_EQ(directory.ReadFile("DZAHLEN.BAK"), brokenDated);
  EXPECT_EQ(directory.ReadFile("dzahlen.dat").substr(0, 38), "09.10.1955 So  3 12 13 16 23 41 -  -\r\n");
}

// A CSV table: A and B of a Wednesday with their ZZ go to the Wednesday
// archive, in that order; a Saturday keeps a ZZ it has; single Wednesday
// draws and pairs without ZZ are skipped. Both date forms, every separator.
TEST(HistoryImport, CsvWithWednesdayPairs) {
  const std::string rows[] = {
      "Datum;Ziehung;Z1;Z2;Z3;Z4;Z5;Z6;ZZ;Superzahl",
      "1990-01-03;A;49;2;3;4;5;6;7;",  // Wednesday A, numbers unsorted
      "03.01.1990;B;8;9;10;11;12;13;14;",
      "06.01.1990;;1;12;23;34;45;46;0;",  // Saturday, no ZZ
      "10.01.1990;A;1;2;3;4;5;6;;",       // a pair without ZZ
      "10.01.1990;B;7;8;9;10;11;12;;",
      "13.01.1990;;1;2;3;4;5;6;9;",   // Saturday with ZZ
      "17.01.1990;;1;2;3;4;5;7;8;",   // a single Wednesday draw
      "24.01.1990;B;1;2;3;4;5;8;9;",  // B without A
  };
  for (const char separator : {';', ',', '\t'}) {
    SCOPED_TRACE(separator);
    TempWorkingDirectory directory;
    std::string csv;
    for (std::string row : rows) {
      std::replace(row.begin(), row.end(), ';', separator);
      csv += row + "\r\n";
    }
    directory.WriteFile("ziehungen.csv", csv);
    const Result result = Import("ziehungen.csv");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(directory.ReadFile("MZAHLEN.DAT"), Line({2, 3, 4, 5, 6, 49}, 7) + Line({8, 9, 10, 11, 12, 13}, 14));
    EXPECT_EQ(directory.ReadFile("SZAHLEN.DAT"), Line({1, 12, 23, 34, 45, 46}, 0) + Line({1, 2, 3, 4, 5, 6}, 9));
    EXPECT_TRUE(Holds(result.out, ": 8 Ziehungen gelesen (CSV), 03.01.1990 bis 24.01.1990.")) << result.out;
    EXPECT_TRUE(Holds(result.out, "Übersprungen: 1 Mittwochsziehung, eine je Mittwoch")) << result.out;
    EXPECT_TRUE(Holds(result.out, "Übersprungen: 2 Mittwochsziehungen A und B ohne Zusatzzahl")) << result.out;
    EXPECT_TRUE(Holds(result.out, "Übersprungen: 1 Mittwochsziehung A oder B ohne")) << result.out;
  }
}

TEST(HistoryImport, CsvWithoutHeaderAndARepeatedRecord) {
  TempWorkingDirectory directory;
  directory.WriteFile("z.csv",
                      "09.10.1955,3,12,13,16,23,41\n09.10.1955,3,12,13,16,23,41\n\n16.10.1955,3,12,18,30,32,49");
  const Result result = Import("z.csv");
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(directory.ReadFile("SZAHLEN.DAT"), WeeklyLines(0, 2));
  EXPECT_TRUE(Holds(result.out, "Übersprungen: 1 Datensatz, der den Datensatz davor wiederholt.")) << result.out;
}

// Weekly draws on the Saturdays from 02.01.1960 on, as a CSV table: the
// combinations of six numbers in their order (1 2 3 4 5 6, 1 2 3 4 5 7, ...),
// so that no two draws are the same. lines gets their archive lines.
std::string SaturdayTable(int count, std::vector<std::string>& lines) {
  std::string csv;
  std::array<int, 6> six = {1, 2, 3, 4, 5, 6};
  int year = 1960, month = 1, day = 2;
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int i = 0; i < count; ++i) {
    char row[64];
    std::snprintf(row, sizeof row, "%02d.%02d.%04d;%d;%d;%d;%d;%d;%d\n", day, month, year, six[0], six[1], six[2],
                  six[3], six[4], six[5]);
    csv += row;
    lines.push_back(Line(six));
    int k = 5;  // the next combination
    while (six[static_cast<std::size_t>(k)] == 44 + k) --k;
    ++six[static_cast<std::size_t>(k)];
    for (int j = k + 1; j < 6; ++j) six[static_cast<std::size_t>(j)] = six[static_cast<std::size_t>(j - 1)] + 1;
    day += 7;
    const int length = kDays[month - 1] + (month == 2 && year % 4 == 0 ? 1 : 0);
    if (day > length) {
      day -= length;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
  }
  return csv;
}

TEST(HistoryImport, AtMost3000DrawsTheNewestKept) {
  TempWorkingDirectory directory;
  std::vector<std::string> lines;
  directory.WriteFile("lang.csv", SaturdayTable(3005, lines));
  EXPECT_TRUE(Holds(Import("lang.csv", false, true).out, "szahlen.dat: die ältesten 5 Ziehungen würden weggelassen"));
  const Result result = Import("lang.csv");
  EXPECT_EQ(result.exitCode, 0) << result.err;
  std::string newest;
  for (std::size_t i = 5; i < lines.size(); ++i) newest += lines[i];
  EXPECT_EQ(directory.ReadFile("SZAHLEN.DAT"), newest);
  EXPECT_TRUE(Holds(result.out, "szahlen.dat: die ältesten 5 Ziehungen weggelassen (höchstens 3000")) << result.out;

  // A full archive of the first 3000 takes the five new ones and drops the oldest five.
  std::string first;
  for (std::size_t i = 0; i < 3000; ++i) first += lines[i];
  directory.WriteFile("SZAHLEN.DAT", first);
  const Result merged = Import("lang.csv");
  EXPECT_EQ(merged.exitCode, 0) << merged.err;
  EXPECT_EQ(directory.ReadFile("SZAHLEN.DAT"), newest);
  EXPECT_TRUE(Holds(merged.out, "szahlen.dat: 5 Ziehungen angehängt")) << merged.out;
}

// The dated archive keeps the newest 10000.
TEST(HistoryImport, AtMost10000DatedDrawsTheNewestKept) {
  TempWorkingDirectory directory;
  std::vector<std::string> lines;
  const std::string csv = SaturdayTable(10002, lines);
  directory.WriteFile("lang.csv", csv);
  const Result result = Import("lang.csv");
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(Holds(result.out, "dzahlen.dat: die ältesten 2 Ziehungen weggelassen (höchstens 10000).\n"))
      << result.out;
  const std::string dated = directory.ReadFile("DZAHLEN.DAT");
  EXPECT_EQ(std::count(dated.begin(), dated.end(), '\n'), 10000);
  EXPECT_EQ(dated.substr(0, 36), "16.01.1960 Sa  1  2  3  4  5  8 -  -");  // the third draw
}

}  // namespace
