// `kugelfix import` of the two public files, alone and together, into the
// dated archive and the Saturday archive: the bonus pairs told apart, the
// records dated a day early, the Mark amounts in euro cents, the records
// left out; a newer file merged, the Zusatzzahl filled into an older
// Saturday archive, a draw typed in by hand that the file contradicts.
// Expected lines are worked out from the samples' records.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "archive/combined_history.h"
#include "support/import_run.h"
#include "support/temp_directory.h"

namespace fs = std::filesystem;

namespace {

const std::string kDraws = KUGELFIX_SAMPLE_HISTORY;
const std::string kPayouts = KUGELFIX_SAMPLE_PAYOUTS;

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 2;
  }
  return lines;
}

// The line of the dated archive for the date dd.mm.yyyy, or "".
std::string LineOn(const std::string& archive, const std::string& date) {
  for (const std::string& line : LinesOf(archive)) {
    if (line.rfind(date, 0) == 0) return line;
  }
  return "";
}

// Lines of the payout sample's draws as the dated archive holds them when
// the sample is imported alone. Before 2002 the amounts are Mark, converted
// at 1.95583 and rounded to the cent (3.1 DM = 158.50048 ct: 159). The bonus
// pair: before 07.12.1991 [-1, ZZ] (0: none); then Superzahl and ZZ
// ascending, told where only one can be the ZZ (above 9, not 0, none of the
// six); from 04.05.2013 [-1, Superzahl].
const std::string kPayoutLines[] = {
    "09.10.1955 So  3 12 13 16 23 41 -  -",
    "13.11.1955 So  6 18 22 29 37 44 -  - 6=3041778 5=29041 4=1513 3=159",
    "21.10.1956 So  1  2 22 36 41 48 - 20 6=25564594 5+ZZ=25564594 5=625310 4=7644 3=312",
    "30.11.1991 Sa  6 12 15 16 28 48 - 29 6=51242674 5+ZZ=4270223 5=389676 4=6401 3=491",
    // [7, 45]: 45 is no Superzahl.
    "07.12.1991 Sa  6 16 17 41 42 49 7 45 6+SZ=150142257 6=150142257 5+ZZ=10236968 5=483391 4=8728 3+ZZ=4862 3=511",
    // [4, 9] and [3, 5]: either can be either; [5] alone: Superzahl or ZZ.
    "21.12.1991 Sa  8 12 30 32 45 49 -  - 6+SZ=431834106 6=107732042 5+ZZ=4488831 5=491587 4=7705 3+ZZ=3262 3=506",
    "18.01.1992 Sa  4  9 14 31 32 48 -  - 6+SZ=133103721 6=199655584 5+ZZ=9507406 5=413109 4=6616 3+ZZ=3702 3=445",
    "15.08.1992 Sa 11 12 14 35 37 43 -  - 6+SZ=118991518 6=118991518 5+ZZ=19831918 5=735422 4=10783 3+ZZ=4326 3=593",
    // [0, 6]: 0 is no ZZ.
    "22.02.1992 Sa  3  4 11 39 40 46 0  6 6+SZ=129936907 6=77962123 5+ZZ=7218715 5=463067 4=7040 3+ZZ=4392 3=470",
    "22.05.1999 Sa 14 18 33 35 39 41 1 24",
    "26.12.2001 Mi  2 22 23 28 40 49 -  - 6+SZ=0 6=90707163 5+ZZ=5669194 5=428483 4+ZZ=22057 4=6038 3+ZZ=3957 3=1196",
    "29.12.2001 Sa  2  8 11 44 46 48 9 32 6+SZ=0 6=47924319 5+ZZ=6552149 5=337545 4+ZZ=16484 4=5604 3+ZZ=2971 3=1135",
    // Euro from 2002.
    "05.01.2002 Sa 12 24 27 29 43 49 1 15 6+SZ=309900710 6=38030730 5+ZZ=5592750 5=304430 4+ZZ=22390 4=4950 3+ZZ=4250 3=1030",
    // [5, 9]: 9 is one of the six.
    "01.05.2013 Mi  9 12 15 16 22 28 9  5 6+SZ=0 6=89586120 5+ZZ=4307020 5=276760 4+ZZ=12130 4=4050 3+ZZ=1960 3=1070",
    "04.05.2013 Sa  5  7 11 21 22 48 8  - 6+SZ=1424579270 6=77347600 5+SZ=720620 5=246500 4+SZ=13820 4=3290 3+SZ=1620 "
    "3=870 2+SZ=500",
    "23.09.2020 Mi  6 19 25 26 32 33 0  - 6+SZ=0 6=90014360 5+SZ=1114460 5=278900 4+SZ=19670 4=3520 3+SZ=2420 3=950 "
    "2+SZ=600",
    // Dated 09.12.2025, a Tuesday, and 30.12.2025.
    "10.12.2025 Mi  3 11 12 13 17 24 8  - 6+SZ=0 6=282344020 5+SZ=621610 5=238310 4+SZ=12630 4=3110 3+SZ=1490 3=770 "
    "2+SZ=600",
    "31.12.2025 Mi  3  5  7 28 36 41 5  - 6+SZ=524351420 6=144100010 5+SZ=1921330 5=472700 4+SZ=16710 4=4940 3+SZ=1800 "
    "3=1020 2+SZ=600",
};

// Dates of the payout sample that have no dated draw: 7 aus 38, Wednesdays
// of draws A and B, and the dates of records a day early.
const char* const kNoDatedDraw[] = {"28.04.1982", "05.05.1982", "04.06.1986", "11.06.1986", "04.12.1991",
                                    "11.12.1991", "09.12.2025", "12.12.2025", "30.12.2025"};

// The weekly draws of both samples, oldest first, with the ZZ the payout
// sample tells: the public archive's 29 and the payout sample's 20 more.
struct Weekly {
  std::array<int, 6> six;
  int zz;
};
std::vector<Weekly> BothWeekly() {
  std::vector<Weekly> weekly;
  for (std::size_t i = 0; i < 8; ++i) weekly.push_back({kSampleWeekly[i], 0});  // 1955
  const std::vector<Weekly> middle = {
      {{10, 14, 16, 23, 40, 46}, 0},  {{5, 19, 25, 38, 41, 46}, 24},  {{14, 16, 18, 32, 37, 43}, 21},
      {{10, 11, 12, 25, 32, 42}, 27}, {{1, 2, 22, 36, 41, 48}, 20},   {{3, 9, 11, 26, 36, 40}, 0},
      {{6, 12, 15, 16, 28, 48}, 29},  {{6, 16, 17, 41, 42, 49}, 45},  {{1, 37, 39, 43, 44, 47}, 42},
      {{8, 12, 30, 32, 45, 49}, 4},   {{17, 35, 36, 43, 45, 46}, 0},  {{4, 9, 14, 31, 32, 48}, 0},
      {{3, 4, 11, 39, 40, 46}, 6},    {{11, 12, 14, 35, 37, 43}, 0},  {{1, 7, 11, 22, 30, 42}, 0},
      {{14, 18, 33, 35, 39, 41}, 24}, {{2, 8, 11, 44, 46, 48}, 32},   {{12, 24, 27, 29, 43, 49}, 15},
      {{3, 10, 11, 28, 32, 43}, 41},  {{5, 7, 11, 21, 22, 48}, 0},    {{3, 7, 31, 32, 40, 41}, 0},
      {{1, 8, 23, 29, 35, 38}, 0},    {{6, 8, 12, 22, 27, 47}, 0},    {{6, 11, 21, 32, 37, 45}, 0},
      {{12, 23, 32, 33, 40, 42}, 0},  {{7, 10, 27, 28, 38, 46}, 0},
  };
  weekly.insert(weekly.end(), middle.begin(), middle.end());
  for (std::size_t i = 14; i < kSampleWeekly.size(); ++i) weekly.push_back({kSampleWeekly[i], 0});  // 2026
  return weekly;
}

// The archive lines of weekly draws, with their ZZ or all with ZZ 0.
std::string ArchiveLines(const std::vector<Weekly>& weekly, bool withZZ = true) {
  std::string lines;
  for (const Weekly& draw : weekly) lines += Line(draw.six, withZZ ? draw.zz : 0);
  return lines;
}

// A copy of a sample as JSON, changed, written into the folder.
void WriteChanged(const TempWorkingDirectory& directory, const std::string& name, const std::string& sample,
                  const std::function<void(nlohmann::json&)>& change) {
  std::ifstream in(sample, std::ios::binary);
  nlohmann::json json = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
  change(json);
  directory.WriteFile(name, json.dump());
}

TEST(DatedImport, PayoutSampleAloneGivesItsDrawsWithBonusValuesAndQuotas) {
  TempWorkingDirectory directory;
  const ImportResult result = Import(kPayouts);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string dated = directory.ReadFile("DZAHLEN.DAT");
  EXPECT_EQ(LinesOf(dated).size(), 43u) << "49 records, 2 of 7 aus 38 and 4 of draws A and B left out";
  for (const std::string& line : kPayoutLines) EXPECT_EQ(LineOn(dated, line.substr(0, 10)), line);
  for (const char* date : kNoDatedDraw) EXPECT_EQ(LineOn(dated, date), "") << date;
  EXPECT_EQ(LinesOf(directory.ReadFile("SZAHLEN.DAT")).size(), 32u) << "the weekly draws";
  EXPECT_EQ(directory.ReadFile("MZAHLEN.DAT"), "");
  for (const char* said : {
           ": 49 Ziehungen gelesen (JSON mit Gewinnquoten), 09.10.1955 bis 30.12.2025.\n",
           ": 7 Ziehungen einen Tag früher datiert; sie gelten als Ziehung des Tages danach.\n",
           ": Bei 5 Ziehungen bis 01.05.2013 geben die Werte die Zusatzzahl nicht an; sie bleibt offen.\n",
           ": Übersprungen: 2 Ziehungen 7 aus 38, ein anderes Spiel.\n",
           ": Nicht in dzahlen.dat: 4 Mittwochsziehungen vor dem 06.12.2000 ohne Angabe, ob Ziehung A oder B.\n",
           "dzahlen.dat: 43 Ziehungen angehängt vom 09.10.1955 bis 31.12.2025; jetzt 43 Ziehungen.\n",
       }) {
    EXPECT_TRUE(Holds(result.out, said)) << said << "\n" << result.out;
  }
}

// The same six numbers on the same date are one draw; its Superzahl from the
// public archive tells the ZZ of [4, 9] on 21.12.1991: 4. In either order.
TEST(DatedImport, BothSamplesTogetherMakeOneDrawOfTheSameNumbersOnTheSameDate) {
  std::vector<std::pair<std::string, std::string>> first;
  for (const std::vector<std::string>& files : {std::vector{kDraws, kPayouts}, std::vector{kPayouts, kDraws}}) {
    TempWorkingDirectory directory;
    const ImportResult result = Import(files);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string dated = directory.ReadFile("DZAHLEN.DAT");
    EXPECT_EQ(LinesOf(dated).size(), 75u) << "44 + 43 draws, 12 of them in both";
    for (const std::string& line : kPayoutLines) {
      if (line.rfind("21.12.1991", 0) != 0) {
        EXPECT_EQ(LineOn(dated, line.substr(0, 10)), line);
      }
    }
    EXPECT_EQ(LineOn(dated, "21.12.1991"),
              "21.12.1991 Sa  8 12 30 32 45 49 9  4 6+SZ=431834106 6=107732042 5+ZZ=4488831 5=491587 4=7705 "
              "3+ZZ=3262 3=506");
    EXPECT_EQ(LineOn(dated, "23.11.1991"), "23.11.1991 Sa  3  9 11 26 36 40 -  -");
    EXPECT_EQ(LineOn(dated, "28.12.1991"), "28.12.1991 Sa 17 35 36 43 45 46 1  -");
    EXPECT_EQ(LineOn(dated, "22.07.2026"), "22.07.2026 Mi  3  5 10 14 25 49 3  -");
    EXPECT_EQ(directory.ReadFile("SZAHLEN.DAT"), ArchiveLines(BothWeekly()));
    EXPECT_TRUE(Holds(result.out, "quoten-sample.json: 12 Ziehungen mit denselben Zahlen wie in einer anderen Datei"))
        << result.out;
    EXPECT_TRUE(Holds(result.out, "quoten-sample.json: Bei 4 Ziehungen bis 01.05.2013")) << result.out;
    EXPECT_TRUE(Holds(result.out, "szahlen.dat: 49 Ziehungen angehängt vom 09.10.1955 bis 18.07.2026")) << result.out;
    if (first.empty()) {
      first = Folder(directory);
    } else {
      EXPECT_EQ(Folder(directory), first) << "the order of the files does not matter";
    }
  }
}

// A record dated a day early (a Tuesday, a Friday) is the draw of the day
// after with the same numbers. The public archive's Superzahl tells the ZZ:
// [3, 5] with Superzahl 5 gives ZZ 3; a single 5 with Superzahl 5 is the
// Superzahl (no ZZ given), with Superzahl 3 the ZZ.
TEST(DatedImport, TheArchiveSuperzahlTellsTheZZAndRecordsADayEarlyAreFound) {
  TempWorkingDirectory directory;
  directory.WriteFile("ziehungen.json", R"({"data":[
      {"date":"18.01.1992","Lottozahl":[4,9,14,31,32,48],"Superzahl":5},
      {"date":"15.08.1992","Lottozahl":[11,12,14,35,37,43],"Superzahl":5},
      {"date":"09.01.1993","Lottozahl":[1,7,11,22,30,42],"Superzahl":3},
      {"date":"10.12.2025","Lottozahl":[3,11,12,13,17,24],"Superzahl":8},
      {"date":"13.12.2025","Lottozahl":[6,11,21,32,37,45],"Superzahl":3}]})");
  const ImportResult result = Import(std::vector<std::string>{"ziehungen.json", kPayouts});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string dated = directory.ReadFile("DZAHLEN.DAT");
  EXPECT_EQ(LinesOf(dated).size(), 43u);
  EXPECT_EQ(LineOn(dated, "18.01.1992"),
            "18.01.1992 Sa  4  9 14 31 32 48 5  3 6+SZ=133103721 6=199655584 5+ZZ=9507406 5=413109 4=6616 "
            "3+ZZ=3702 3=445");
  EXPECT_EQ(LineOn(dated, "15.08.1992").substr(0, 36), "15.08.1992 Sa 11 12 14 35 37 43 5  -");
  EXPECT_EQ(LineOn(dated, "09.01.1993"),
            "09.01.1993 Sa  1  7 11 22 30 42 3  5 6+SZ=519751696 6=39857513 5+ZZ=2460337 5=304439 4=6192 "
            "3+ZZ=2756 3=460");
  EXPECT_EQ(LineOn(dated, "10.12.2025"), kPayoutLines[16]);
  EXPECT_EQ(LineOn(dated, "13.12.2025").substr(0, 36), "13.12.2025 Sa  6 11 21 32 37 45 3  -");
  EXPECT_TRUE(Holds(result.out, "quoten-sample.json: 5 Ziehungen mit denselben Zahlen")) << result.out;
  EXPECT_TRUE(Holds(result.out, "quoten-sample.json: 7 Ziehungen einen Tag früher datiert")) << result.out;
  // 21.12.1991 and 26.12.2001 as alone, and 15.08.1992 without its ZZ.
  EXPECT_TRUE(Holds(result.out, "quoten-sample.json: Bei 3 Ziehungen bis 01.05.2013")) << result.out;
}

TEST(DatedImport, BonusValuesAreToldApartByDateSuperzahlAndWhatCanBeAZZ) {
  const DrawValues six{{8, 12, 30, 32, 45, 49}, 0};
  const struct {
    const char* name;
    DrawDate date;
    std::vector<int> bonus;
    int superzahl;  // the public archive's, or none
    BonusValues told;
  } cases[] = {
      {"before 07.12.1991 the ZZ", {1991, 11, 30}, {29}, kNoSuperzahl, {kNoSuperzahl, 29, false}},
      {"ZZ 0 is none", {1955, 10, 9}, {0}, kNoSuperzahl, {kNoSuperzahl, 0, false}},
      {"from 04.05.2013 the Superzahl", {2013, 5, 4}, {8}, kNoSuperzahl, {8, 0, false}},
      {"the public archive's Superzahl first", {2013, 5, 4}, {8}, 3, {3, 0, false}},
      {"the Superzahl tells the ZZ first", {1991, 12, 21}, {4, 9}, 9, {9, 4, false}},
      {"the Superzahl tells the ZZ second", {1991, 12, 21}, {4, 9}, 4, {4, 9, false}},
      {"above 9 only the ZZ", {2001, 12, 29}, {9, 40}, kNoSuperzahl, {9, 40, false}},
      {"0 no ZZ", {1992, 2, 22}, {0, 6}, kNoSuperzahl, {0, 6, false}},
      {"one of the six no ZZ", {2013, 5, 1}, {8, 9}, kNoSuperzahl, {8, 9, false}},
      {"either can be either", {1992, 1, 18}, {3, 5}, kNoSuperzahl, {kNoSuperzahl, 0, true}},
      {"the Superzahl is neither", {1992, 1, 18}, {3, 5}, 7, {7, 0, true}},
      {"a single Superzahl", {1992, 8, 15}, {5}, 5, {5, 0, true}},
      {"a single value beside the Superzahl", {1993, 1, 9}, {5}, 3, {3, 5, false}},
      {"a single value above 9", {1993, 1, 9}, {15}, kNoSuperzahl, {kNoSuperzahl, 15, false}},
      {"a single value of either", {1993, 1, 9}, {5}, kNoSuperzahl, {kNoSuperzahl, 0, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BonusValues told;
    try {
      told = TellBonus("q.json, Datensatz 1", c.date, six, c.bonus, c.superzahl);
    } catch (const HistoryError& error) {
      ADD_FAILURE() << error.message;
    }
    EXPECT_EQ(told.superzahl, c.told.superzahl);
    EXPECT_EQ(told.zz, c.told.zz);
    EXPECT_EQ(told.zzUntold, c.told.zzUntold);
  }
}

// Older files first, then the newer ones: what follows is appended, draws
// before the archive's last go in by their dates, and a quota that arrived
// since is filled in; the dated archive is then what both newer files give
// at once. The Saturday archive appends after its last draws, as always.
TEST(DatedImport, NewerFilesAppendTheirDrawsAndFillWhatArrivedSince) {
  std::string once;
  {
    TempWorkingDirectory directory;
    ASSERT_EQ(Import({kDraws, kPayouts}).exitCode, 0);
    once = directory.ReadFile("DZAHLEN.DAT");
  }
  TempWorkingDirectory directory;
  WriteChanged(directory, "alt.json", kDraws, [](nlohmann::json& json) {
    auto& data = json["data"];
    data.erase(data.end() - 10, data.end());  // up to 17.06.2026
  });
  WriteChanged(directory, "quoten-alt.json", kPayouts, [](nlohmann::json& json) {
    json.erase(json.end() - 7, json.end());  // up to 26.09.2020
    json.back()["prize_distribution"] = nlohmann::json::object();
  });
  ASSERT_EQ(Import(std::vector<std::string>{"alt.json", "quoten-alt.json"}).exitCode, 0);
  const std::string saturday = directory.ReadFile("SZAHLEN.DAT");

  const ImportResult result = Import({kDraws, kPayouts});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(directory.ReadFile("DZAHLEN.DAT"), once);
  for (const char* said : {"dzahlen.dat: 10 Ziehungen angehängt vom 20.06.2026 bis 22.07.2026; jetzt 75 Ziehungen.\n",
                           "dzahlen.dat: 7 Ziehungen vor der letzten des Archivs eingefügt.\n",
                           "dzahlen.dat: ergänzt: Quoten bei 1 Ziehung.\n",
                           "szahlen.dat: 5 Ziehungen angehängt vom 20.06.2026 bis 18.07.2026; jetzt 46 Ziehungen.\n"}) {
    EXPECT_TRUE(Holds(result.out, said)) << said << "\n" << result.out;
  }
  std::string newest;
  for (std::size_t i = 24; i < kSampleWeekly.size(); ++i) newest += Line(kSampleWeekly[i]);
  EXPECT_EQ(directory.ReadFile("SZAHLEN.DAT"), saturday + newest);

  const auto before = Folder(directory);
  const ImportResult again = Import({kDraws, kPayouts});
  EXPECT_TRUE(Holds(again.out, "dzahlen.dat: 0 Ziehungen angehängt, das Archiv ist auf dem Stand der Dateien (75"))
      << again.out;
  EXPECT_EQ(Folder(directory), before);
}

// A Saturday archive that an import of the public archive alone gave (ZZ 0
// everywhere) gets the ZZ the payout file knows, the old file kept as
// backup; one that differs otherwise is refused, or with --replace written
// anew. One that reaches beyond the payout file is filled as well.
TEST(DatedImport, ZusatzzahlFilledIntoAnOlderSaturdayArchive) {
  const std::vector<Weekly> weekly = BothWeekly();
  {
    TempWorkingDirectory directory;
    directory.WriteFile("szahlen.dat", ArchiveLines(weekly, false));
    directory.CopyDataFile("mzahlen.dat");
    const auto before = Folder(directory);
    const ImportResult dryRun = Import({kDraws, kPayouts}, false, true);
    EXPECT_TRUE(Holds(dryRun.out, "szahlen.dat: zu ergänzen: Zusatzzahl bei 13 Ziehungen; die alte Datei würde als "
                                  "SZAHLEN.BAK behalten.\n"))
        << dryRun.out;
    EXPECT_EQ(Folder(directory), before);
    const ImportResult result = Import({kDraws, kPayouts});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(directory.ReadFile("szahlen.dat"), ArchiveLines(weekly));
    EXPECT_EQ(directory.ReadFile("SZAHLEN.BAK"), ArchiveLines(weekly, false));
    EXPECT_TRUE(Holds(result.out, "szahlen.dat: 0 Ziehungen angehängt, das Archiv ist auf dem Stand der Datei (49"))
        << result.out;
    EXPECT_TRUE(Holds(result.out, "szahlen.dat: ergänzt: Zusatzzahl bei 13 Ziehungen; die alte Datei ist jetzt "
                                  "SZAHLEN.BAK.\n"))
        << result.out;
  }
  {
    TempWorkingDirectory directory;
    std::vector<Weekly> typo = weekly;
    typo[9].six[5] = 47;  // 17.06.1956: 46 typed as 47
    directory.WriteFile("szahlen.dat", ArchiveLines(typo, false));
    directory.CopyDataFile("mzahlen.dat");
    const auto before = Folder(directory);
    const ImportResult refused = Import({kDraws, kPayouts});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(Holds(refused.err, "kugelfix import: szahlen.dat, Zeile 10: Die Ziehung (5 19 25 38 41 47) ist in " +
                                       kDraws + " und " + kPayouts +
                                       " die vom 17.06.1956 mit anderen Zahlen (5 19 25 38 41 46, Zusatzzahl 24); "))
        << refused.err;
    EXPECT_TRUE(Holds(refused.err, "Mit --replace wird szahlen.dat neu geschrieben")) << refused.err;
    EXPECT_EQ(Folder(directory), before);
    ASSERT_EQ(Import({kDraws, kPayouts}, true).exitCode, 0);
    EXPECT_EQ(directory.ReadFile("szahlen.dat"), ArchiveLines(weekly));
    EXPECT_EQ(directory.ReadFile("SZAHLEN.BAK"), ArchiveLines(typo, false));
  }
  {
    // The payout sample's 32 weekly draws, then the 15 of 2026 it does not have.
    TempWorkingDirectory directory;
    std::vector<Weekly> ahead = weekly;
    ahead.erase(ahead.begin() + 18);  // 28.12.1991 and 23.11.1991: only in the public archive
    ahead.erase(ahead.begin() + 13);
    ahead[16].zz = 0;  // 21.12.1991, [4, 9]: no Superzahl known to tell the ZZ
    directory.WriteFile("szahlen.dat", ArchiveLines(ahead, false));
    directory.CopyDataFile("mzahlen.dat");
    const ImportResult result = Import(kPayouts);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(directory.ReadFile("szahlen.dat"), ArchiveLines(ahead));
    EXPECT_TRUE(Holds(result.out, "szahlen.dat: 0 Ziehungen angehängt, das Archiv reicht weiter als die Datei (47"))
        << result.out;
  }
}

// A draw typed in by hand for a date the file holds with other numbers is
// refused, naming both; with --replace the file's draws replace the
// archive, the old kept as backup. A typed draw the file agrees with, or one
// after the file's last, stays.
TEST(DatedImport, ADrawTypedInByHandThatTheFileContradictsIsRefused) {
  const std::string typed = "18.07.2026 Sa  1  2  3  4  5  6 7  -\r\n";
  {
    TempWorkingDirectory directory;
    directory.WriteFile("dzahlen.dat", typed);
    const auto before = Folder(directory);
    const ImportResult refused = Import(kDraws);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(Holds(refused.err, "kugelfix import: dzahlen.dat: Die Ziehung vom 18.07.2026 (1 2 3 4 5 6, "
                                   "Superzahl 7) steht in " +
                                       kDraws +
                                       ", Datensatz 43 mit anderen Zahlen (5 17 33 35 39 47, Superzahl 6); "))
        << refused.err;
    EXPECT_TRUE(Holds(refused.err, "Mit --replace wird dzahlen.dat neu geschrieben und die alte Datei als "
                                   "DZAHLEN.BAK behalten."))
        << refused.err;
    EXPECT_EQ(Folder(directory), before);
    const ImportResult replaced = Import(kDraws, true);
    ASSERT_EQ(replaced.exitCode, 0) << replaced.err;
    EXPECT_EQ(directory.ReadFile("DZAHLEN.BAK"), typed);
    EXPECT_EQ(LineOn(directory.ReadFile("dzahlen.dat"), "18.07.2026"), "18.07.2026 Sa  5 17 33 35 39 47 6  -");
    EXPECT_TRUE(Holds(replaced.out, "dzahlen.dat: neu geschrieben mit 44 Ziehungen vom 09.10.1955 bis 22.07.2026; "
                                    "die alte Datei ist jetzt DZAHLEN.BAK.\n"))
        << replaced.out;
  }
  TempWorkingDirectory directory;
  const std::string agreed = "22.07.2026 Mi  3  5 10 14 25 49 3  -\r\n";
  const std::string later = "25.07.2026 Sa  1  2  3  4  5  6 7  -\r\n";
  directory.WriteFile("dzahlen.dat", agreed + later);
  const ImportResult result = Import(kDraws);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::vector<std::string> lines = LinesOf(directory.ReadFile("dzahlen.dat"));
  ASSERT_EQ(lines.size(), 45u);
  EXPECT_EQ(lines[43] + "\r\n", agreed);
  EXPECT_EQ(lines[44] + "\r\n", later);
  EXPECT_TRUE(Holds(result.out, "dzahlen.dat: 43 Ziehungen vor der letzten des Archivs eingefügt.\n")) << result.out;
  EXPECT_FALSE(fs::exists("DZAHLEN.BAK"));
}

}  // namespace
