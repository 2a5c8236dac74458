// `kugelfix check` on a small dated archive with a game file of each kind:
// class counts, stake and winnings worked out by hand (the JSON object read
// back by a JSON reader), the draws chosen by dates and days across the dates
// where the rules change, the system named by the file, the text table, and
// wrong calls and faulty input.
#include "shell/check_command.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "support/command_line_call.h"
#include "support/temp_directory.h"

namespace {

using Json = nlohmann::ordered_json;

// D1 before money and with a Zusatzzahl; D2 the last Wednesday of the old
// rules; D3 the first draw of today's (price 1.00, class 9 5.00), a quota of
// 3+SZ; D4 the last Saturday at those prices, a quota of 0 for class 4 and
// one for class 3; D5 the first draw at 1.20 and 6.00; D6 without quotas.
const std::string kArchive =
    "07.12.1991 Sa  2 14 19 31 39 45 4 27 3=1234\r\n"
    "01.05.2013 Mi  1  2  3  4  5  6 7  9\r\n"
    "04.05.2013 Sa  1  2  3 10 20 30 7  - 3+SZ=2140\r\n"
    "19.09.2020 Sa  1  2  3  4 40 41 5  - 4=0 3=1070\r\n"
    "23.09.2020 Mi  1  2 11 12 13 14 7  -\r\n"
    "22.07.2026 Mi  3  5 10 14 25 49 3  -\r\n";

// With Superzahl 7, line 1 wins 3+SZ in D3, 4 in D4 (quota 0: "ohne
// Quote"), 2+SZ in D5 and 6+SZ in D2; line 2 3+SZ in D3; line 3, its first
// field unreadable (0) and the last three missing (0), 2+SZ in D2, D3, D5.
const std::string kNormalFile = "* 1 2 3 4 5 6\r\n*102030404149\r\n*ab 1 2\r\n";

// Games 1..6 are the line's numbers 1..6, games 7..12 its numbers 4..9.
const std::string kVewTable =
    "111111000000\r\n111111000000\r\n111111000000\r\n111111111111\r\n111111111111\r\n111111111111\r\n"
    "000000111111\r\n000000111111\r\n000000111111\r\n";

// The nine counts in the order of the JSON keys, 6+SZ first.
using Classes = std::array<long long, 9>;

// What --json gives, as the issue writes it.
struct Outcome {
  long long draws;
  long long fields;
  Classes classes;
  long long stakeCents;
  long long winCents;
  long long withoutQuota;
};

Json ExpectedJson(const Outcome& o) {
  const char* keys[] = {"6+SZ", "6", "5+SZ", "5", "4+SZ", "4", "3+SZ", "3", "2+SZ"};
  Json classes = Json::object();
  for (std::size_t c = 0; c < 9; ++c) classes[keys[c]] = o.classes[c];
  return {{"draws", o.draws},        {"fields", o.fields},
          {"classes", classes},      {"stake_cents", o.stakeCents},
          {"win_cents", o.winCents}, {"without_quota", o.withoutQuota}};
}

class CheckCommand : public testing::Test {
 protected:
  void SetUp() override {
    directory.WriteFile("dzahlen.dat", kArchive);
    for (const char* folder : {"NORMAL", "VEW", "VOLL"}) std::filesystem::create_directory(directory.Path() / folder);
    directory.WriteFile("NORMAL/TICKET.Z6", kNormalFile);
    directory.WriteFile("VEW/TICKET.Z9", "* 1 2 3 4 5 6102030\r\n");
    directory.WriteFile("tab609.vew", kVewTable);
    directory.WriteFile("VOLL/TICKET.Z7", "* 1 2 3 4 5 6 7\r\n");
  }

  // The JSON answer to the call, which must succeed.
  Json JsonOf(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"check", "--json"});
    const Answer answer = Call(arguments);
    EXPECT_EQ(answer.exitCode, 0);
    EXPECT_EQ(answer.err, "");
    EXPECT_EQ(answer.out.find('\n'), answer.out.size() - 1) << "one line";
    return Json::parse(answer.out);
  }

  TempWorkingDirectory directory;
};

TEST_F(CheckCommand, CountsClassesAndMoneyOfEachKindOfTicket) {
  const struct {
    std::vector<std::string> arguments;
    Outcome outcome;
  } cases[] = {
      // From 04.05.2013: D3..D6 at 3 x (1.00 + 1.00 + 1.20 + 1.20); 2 x 21.40
      // + 5.00 (D3) + 2 x 6.00 (D5).
      {{"--superzahl", "7", "NORMAL/TICKET.Z6"}, {4, 3, {0, 0, 0, 0, 0, 1, 2, 0, 3}, 1320, 5980, 1}},
      // The fee once per draw counted with money, not per line.
      {{"--superzahl", "7", "--fee", "25", "NORMAL/TICKET.Z6"}, {4, 3, {0, 0, 0, 0, 0, 1, 2, 0, 3}, 1420, 5980, 1}},
      // Every draw in today's classes; D1 and D2 without money.
      {{"--superzahl", "7", "--from", "01.01.1990", "NORMAL/TICKET.Z6"},
       {6, 3, {1, 0, 0, 0, 0, 1, 2, 0, 4}, 1320, 5980, 1}},
      // Without a Superzahl never "+SZ": three wins of class 3 and 4 without a
      // known quota.
      {{"NORMAL/TICKET.Z6"}, {4, 3, {0, 0, 0, 0, 0, 1, 0, 2, 0}, 1320, 0, 3}},
      // Superzahl 5 matches D4 only: 4+SZ and 3 without quota, two of class 9
      // at 5.00 on 19.09.2020.
      {{"--superzahl", "5", "NORMAL/TICKET.Z6"}, {4, 3, {0, 0, 0, 0, 1, 0, 0, 2, 2}, 1320, 1000, 3}},
      // Vollsystem 007: D3 3 hits + SZ (4 bets 3+SZ, 3 bets 2+SZ), D4 4 hits
      // (3 bets of 4 without quota, 4 of 3 at 10.70), D5 2 hits + SZ (5 bets
      // at 6.00); 7 fields at 4.40.
      {{"--superzahl", "7", "VOLL/TICKET.Z7"}, {4, 7, {0, 0, 0, 0, 0, 3, 4, 4, 8}, 3080, 17340, 3}},
      // VEW 609 of the table above: games 1..6 win as line 1 of the Normal
      // file, games 7..12 (4 5 6 10 20 30) 3+SZ in D3.
      {{"--superzahl", "7", "VEW/TICKET.Z9"}, {4, 12, {0, 0, 0, 0, 0, 6, 12, 0, 6}, 5280, 29280, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const Json answer = JsonOf(c.arguments);
    EXPECT_EQ(answer, ExpectedJson(c.outcome));
    std::vector<std::string> keys;
    for (const auto& [key, value] : answer.items()) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"draws", "fields", "classes", "stake_cents", "win_cents", "without_quota"}));
  }
}

TEST_F(CheckCommand, ChoosesTheDrawsByDatesAndDaysWhereTheRulesChange) {
  const struct {
    std::vector<std::string> arguments;
    Outcome outcome;
  } cases[] = {
      // 01.05.2013: a 6+SZ and a 2+SZ, no money yet.
      {{"--from", "01.05.2013", "--to", "01.05.2013"}, {1, 3, {1, 0, 0, 0, 0, 0, 0, 0, 1}, 0, 0, 0}},
      // 04.05.2013: 1.00 a field, class 9 5.00, with the fee.
      {{"--from", "04.05.2013", "--to", "04.05.2013", "--fee", "25"},
       {1, 3, {0, 0, 0, 0, 0, 0, 2, 0, 1}, 325, 4780, 0}},
      // 19.09.2020: still 1.00 a field.
      {{"--from", "19.09.2020", "--to", "19.09.2020"}, {1, 3, {0, 0, 0, 0, 0, 1, 0, 0, 0}, 300, 0, 1}},
      // 23.09.2020: 1.20 a field, class 9 6.00.
      {{"--from", "23.09.2020", "--to", "23.09.2020"}, {1, 3, {0, 0, 0, 0, 0, 0, 0, 0, 2}, 360, 1200, 0}},
      {{"--days", "mi"}, {2, 3, {0, 0, 0, 0, 0, 0, 0, 0, 2}, 720, 1200, 0}},
      {{"--days", "sa"}, {2, 3, {0, 0, 0, 0, 0, 1, 2, 0, 1}, 600, 4780, 1}},
      {{"--days", "mi,sa", "--to", "22.07.2026"}, {4, 3, {0, 0, 0, 0, 0, 1, 2, 0, 3}, 1320, 5980, 1}},
      {{"--from", "23.07.2026"}, {0, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"--superzahl", "7", "NORMAL/TICKET.Z6"});
    EXPECT_EQ(JsonOf(arguments), ExpectedJson(c.outcome));
  }
}

TEST_F(CheckCommand, TakesTheSystemFromFolderAndExtension) {
  directory.WriteFile("NORMAL/KLEIN.z6", "* 1 2 3 4 5 6\r\n");
  std::filesystem::create_directory(directory.Path() / "voll");
  directory.WriteFile("voll/KLEIN.Z7", "* 1 2 3 4 5 6 7\r\n");
  directory.WriteFile("ANDERS.Z26", "");
  directory.CopyDataFile("tab626.vew");
  const struct {
    std::string file;
    long long fields;  // per line: the system's games
  } cases[] = {{"NORMAL/KLEIN.z6", 1}, {"voll/KLEIN.Z7", 7}, {"VEW/TICKET.Z9", 12}, {"ANDERS.Z26", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(JsonOf({c.file}).at("fields"), c.fields);
  }
  // --system decides, whatever the file is called.
  directory.WriteFile("spiel.txt", "* 1 2 3 4 5 6 7 8 9\r\n");
  EXPECT_EQ(JsonOf({"--system", "voll009", "spiel.txt"}).at("fields"), 84);
  EXPECT_EQ(JsonOf({"--system", "vew609", "spiel.txt"}).at("fields"), 12);
}

TEST_F(CheckCommand, TextIsATableAPersonReads) {
  Answer answer = Call({"check", "--superzahl", "7", "NORMAL/TICKET.Z6"});
  EXPECT_EQ(answer.exitCode, 0);
  EXPECT_EQ(answer.err, "");
  EXPECT_EQ(answer.out,
            "Spieldatei  NORMAL/TICKET.Z6 (Normal-Lotto)\n"
            "Superzahl   7\n"
            "Zeitraum    04.05.2013 bis 22.07.2026, Mi und Sa\n"
            "\n"
            "Ziehungen                            4\n"
            "Zeilen                               3\n"
            "Felder                               3\n"
            "Kl. 1  6 Richtige + SZ               0\n"
            "Kl. 2  6 Richtige                    0\n"
            "Kl. 3  5 Richtige + SZ               0\n"
            "Kl. 4  5 Richtige                    0\n"
            "Kl. 5  4 Richtige + SZ               0\n"
            "Kl. 6  4 Richtige                    1\n"
            "Kl. 7  3 Richtige + SZ               2\n"
            "Kl. 8  3 Richtige                    0\n"
            "Kl. 9  2 Richtige + SZ               3\n"
            "Einsatz                      13,20 EUR\n"
            "Gewinn                       59,80 EUR\n"
            "ohne Quote                           1\n"
            "Bilanz                       46,60 EUR\n");

  // Before 04.05.2013 the table says how those draws are counted; the fee
  // has a row; large sums in groups of three digits.
  directory.WriteFile("VOLL/GROSS.Z16", std::string(200, ' ') + "\r\n");
  answer = Call({"check", "--from", "01.01.1990", "--days", "sa", "--fee", "123456", "VOLL/GROSS.Z16"});
  EXPECT_EQ(answer.exitCode, 0);
  EXPECT_EQ(answer.out,
            "Spieldatei  VOLL/GROSS.Z16 (Vollsystem 016)\n"
            "Superzahl   keine\n"
            "Zeitraum    01.01.1990 bis 22.07.2026, nur Sa\n"
            "\n"
            "Ziehungen                            3\n"
            "Zeilen                               1\n"
            "Felder                           8.008\n"
            "Kl. 1  6 Richtige + SZ               0\n"
            "Kl. 2  6 Richtige                    0\n"
            "Kl. 3  5 Richtige + SZ               0\n"
            "Kl. 4  5 Richtige                    0\n"
            "Kl. 5  4 Richtige + SZ               0\n"
            "Kl. 6  4 Richtige                    0\n"
            "Kl. 7  3 Richtige + SZ               0\n"
            "Kl. 8  3 Richtige                    0\n"
            "Kl. 9  2 Richtige + SZ               0\n"
            "Gebühr je Ziehung         1.234,56 EUR\n"
            "Einsatz                  18.485,12 EUR\n"
            "Gewinn                        0,00 EUR\n"
            "ohne Quote                           0\n"
            "Bilanz                  -18.485,12 EUR\n"
            "\n"
            "Die Ziehungen vor dem 04.05.2013 sind nach den heutigen Klassen gezählt;\n"
            "Einsatz und Gewinn zählen erst ab dem 04.05.2013.\n");
}

TEST_F(CheckCommand, GoesOnWithAFaultyTableAndSaysSo) {
  directory.WriteFile("tab609.vew", "011111000000\r\n" + kVewTable.substr(14));
  const Answer answer = Call({"check", "--json", "--superzahl", "7", "VEW/TICKET.Z9"});
  EXPECT_EQ(answer.exitCode, 0);
  EXPECT_EQ(answer.err,
            "kugelfix check: Tabelle tab609.vew: Spalte 1 ohne genau sechs Einsen; ausgewertet wird mit der Tabelle, "
            "wie sie ist.\n");
  // Game 1 is the numbers 2..6 now: 2 hits + SZ in D3, 3 hits in D4, 1 in D5.
  EXPECT_EQ(Json::parse(answer.out).at("classes"),
            ExpectedJson({0, 0, {0, 0, 0, 0, 0, 5, 11, 1, 6}, 0, 0, 0}).at("classes"));
}

TEST_F(CheckCommand, RefusesWrongCallsAndFaultyInput) {
  const std::string normal = "NORMAL/TICKET.Z6";
  const struct {
    std::vector<std::string> arguments;
    int exitCode;
    std::string err;  // the first line of standard error
  } cases[] = {
      {{"check"}, 2, "kugelfix check: keine Spieldatei angegeben"},
      {{"check", "--json"}, 2, "kugelfix check: keine Spieldatei angegeben"},
      {{"check", normal, "NORMAL/B.Z6"}, 2, "kugelfix check: überzähliges Argument NORMAL/B.Z6"},
      {{"check", "--superzahl", normal}, 2, "kugelfix check: keine Spieldatei angegeben"},
      {{"check", normal, "--fee"}, 2, "kugelfix check: Option --fee ohne Wert"},
      {{"check", "--json", normal, "--json"}, 2, "kugelfix check: Option --json steht zweimal"},
      {{"check", "--replace", normal}, 2, "kugelfix check: Option --replace gehört nicht hierher"},
      {{"check", "--days", "so", normal}, 2, "kugelfix check: --days nimmt mi, sa oder mi,sa, nicht \"so\""},
      {{"check", "--system", "vew613", normal},
       2,
       "kugelfix check: --system nimmt normal, vew609, vew610, vew612, vew616, vew622, vew626, vew710, vew711, "
       "vew712, voll007, voll008, voll009, voll010, voll011, voll012, voll013, voll014, voll015 oder voll016, "
       "nicht \"vew613\""},
      {{"check", "VEW/A.Z10"}, 2, "kugelfix check: VEW/A.Z10 kann vew610 oder vew710 sein; --system nennt das System"},
      {{"check", "A.Z9"}, 2, "kugelfix check: A.Z9 kann vew609 oder voll009 sein; --system nennt das System"},
      {{"check", "VOLL/A.Z6"},
       2,
       "kugelfix check: Aus Ordner und Endung von VOLL/A.Z6 folgt kein System; --system nennt es (normal, vew609 "
       "... vew712, voll007 ... voll016)"},
      {{"check", "--superzahl", "10", normal}, 1, "kugelfix check: --superzahl \"10\" ist keine Ziffer von 0 bis 9."},
      {{"check", "--superzahl", "x", normal}, 1, "kugelfix check: --superzahl \"x\" ist keine Ziffer von 0 bis 9."},
      {{"check", "--fee", "1,50", normal}, 1, "kugelfix check: --fee \"1,50\" ist kein Betrag in Cent (0 bis 999999)."},
      {{"check", "--fee", "1000000", normal},
       1,
       "kugelfix check: --fee \"1000000\" ist kein Betrag in Cent (0 bis 999999)."},
      {{"check", "--from", "31.02.2020", normal},
       1,
       "kugelfix check: --from \"31.02.2020\" ist kein Datum TT.MM.JJJJ."},
      {{"check", "--from", "02.01.2020", "--to", "01.01.2020", normal},
       1,
       "kugelfix check: --from 02.01.2020 liegt nach --to 01.01.2020."},
      {{"check", "--to", "03.05.2013", normal},
       1,
       "kugelfix check: --to 03.05.2013 liegt vor dem 04.05.2013, dem Beginn ohne --from."},
      {{"check", "NORMAL/FEHLT.Z6"}, 1, "kugelfix check: Spieldatei NORMAL/FEHLT.Z6: Die Datei gibt es nicht."},
      {{"check", "--system", "normal", "NORMAL"},
       1,
       "kugelfix check: Spieldatei NORMAL: Das ist ein Ordner, keine Datei."},
      {{"check", "--system", "normal", "/dev/null"},
       1,
       "kugelfix check: Spieldatei /dev/null: Das ist keine gewöhnliche Datei, sondern eine Pipe oder ein Gerät."},
      {{"check", "--system", "vew610", normal},
       1,
       "kugelfix check: Die Tabelle tab610.vew des Systems gibt es in diesem Datenordner nicht."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    ExpectRefused(c.arguments, c.exitCode, c.err);
  }

  // The archive as kugelfix draws reads it, its faults said the same way.
  directory.WriteFile("dzahlen.dat", kArchive + "29.07.2026 Mi  3  5 10 14 25 50 3  -\r\n");
  ExpectRefused({"check", normal}, 1,
                "kugelfix check: Ziehungsdatei dzahlen.dat, Zeile 7: Zahl 6 \"50\" ist keine Zahl von 1 bis 49.");
  std::filesystem::remove(directory.Path() / "dzahlen.dat");
  ExpectRefused({"check", "--json", normal}, 1,
                "kugelfix check: Das Archiv dzahlen.dat gibt es in diesem Datenordner nicht; \"kugelfix import "
                "DATEI\" legt es aus der Ziehungshistorie an.");
}

}  // namespace
