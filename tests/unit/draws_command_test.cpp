// `kugelfix draws` on a small dated archive: the JSON array read back by a
// JSON reader, the selection by dates and days (the early Sunday and holiday
// draws are weekly draws), the text table, and wrong calls and faulty input.
#include "shell/draws_command.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/command_line_call.h"
#include "support/temp_directory.h"

namespace {

using Json = nlohmann::json;

// A Sunday draw, a holiday Tuesday draw, a Saturday with Superzahl,
// Zusatzzahl and one quota, a Saturday of today's classes with three quotas
// (one of them 0), a Wednesday.
const std::string kArchive =
    "09.10.1955 So  3 12 13 16 23 41 -  -\r\n"
    "27.12.1966 Di  1  9 17 33 40 44 - 12\r\n"
    "07.12.1991 Sa  2 14 19 31 39 45 4 27 3=1234\r\n"
    "04.05.2013 Sa  5  7 11 21 22 48 8  - 6+SZ=0 6=55612430 2+SZ=500\r\n"
    "22.07.2026 Mi  3  5 10 14 25 49 3  -\r\n";

class DrawsCommand : public testing::Test {
 protected:
  // Writes the archive anew before each test, so the test that spoils and removes it cannot
  // disturb the others.
  void SetUp() override { directory.WriteFile("dzahlen.dat", kArchive); }

  // The dates of the JSON answer to the call.
  std::vector<std::string> DatesOf(std::vector<std::string> arguments) {
    // The subcommand has to come first, so it goes in front of the caller's options. The vector is
    // a copy, and the caller's list stays as it was.
    arguments.insert(arguments.begin(), {"draws", "--json"});
    const Answer answer = Call(arguments);
    EXPECT_EQ(answer.exitCode, 0);
    EXPECT_EQ(answer.err, "");
    std::vector<std::string> dates;
    // Json::parse throws on text before or after the array, so this also proves that standard
    // output holds nothing but JSON. The loop keeps the parsed value alive; looping over a part of
    // it, as with .at(), could leave a dangling reference.
    for (const Json& draw : Json::parse(answer.out)) dates.push_back(draw.at("date"));
    return dates;
  }

  TempWorkingDirectory directory;
};

TEST_F(DrawsCommand, JsonHoldsEveryDrawWithItsValuesAndKnownQuotas) {
  const Answer answer = Call({"draws", "--json"});
  ASSERT_EQ(answer.exitCode, 0);
  EXPECT_EQ(answer.err, "");
  const Json draws = Json::parse(answer.out);
  ASSERT_TRUE(draws.is_array());
  ASSERT_EQ(draws.size(), 5u);

  // Comparing the whole object also catches a key too many. Values the line marks with - are null
  // and not left out. Json::object() is written out because empty braces would mean null, not an
  // object without quotas.
  const Json sunday = {{"date", "09.10.1955"},     {"day", "So"},          {"numbers", {3, 12, 13, 16, 23, 41}},
                       {"superzahl", nullptr},     {"zusatzzahl", nullptr}, {"quoten", Json::object()}};
  EXPECT_EQ(draws[0], sunday);
  EXPECT_EQ(draws[1].at("day"), "Di");
  EXPECT_EQ(draws[1].at("zusatzzahl"), 12);
  EXPECT_TRUE(draws[1].at("superzahl").is_null());
  const Json withZZ = {{"date", "07.12.1991"}, {"day", "Sa"},       {"numbers", {2, 14, 19, 31, 39, 45}},
                       {"superzahl", 4},       {"zusatzzahl", 27}, {"quoten", {{"3", 1234}}}};
  EXPECT_EQ(draws[2], withZZ);
  // A quota of 0 is a known value and must appear, while classes the line does not name are absent
  // from the object.
  const Json today = {{"date", "04.05.2013"},
                      {"day", "Sa"},
                      {"numbers", {5, 7, 11, 21, 22, 48}},
                      {"superzahl", 8},
                      {"zusatzzahl", nullptr},
                      {"quoten", {{"6+SZ", 0}, {"6", 55612430}, {"2+SZ", 500}}}};
  EXPECT_EQ(draws[3], today);
  EXPECT_EQ(draws[4].at("day"), "Mi");
  EXPECT_EQ(draws[4].at("superzahl"), 3);
}

TEST_F(DrawsCommand, SelectsByDatesAndDays) {
  using Dates = std::vector<std::string>;
  // Both ends of a date range belong to it: from 07.12.1991 includes that draw, from 08.12.1991
  // does not. Dates and days must both match. For sa the Sunday of 1955 and the Tuesday of 1966
  // count as well, while mi finds the Wednesday alone. The last case gives its date in the
  // year-first form.
  const struct {
    std::vector<std::string> arguments;
    Dates dates;
  } cases[] = {
      {{}, {"09.10.1955", "27.12.1966", "07.12.1991", "04.05.2013", "22.07.2026"}},
      {{"--days", "mi,sa"}, {"09.10.1955", "27.12.1966", "07.12.1991", "04.05.2013", "22.07.2026"}},
      {{"--days", "sa"}, {"09.10.1955", "27.12.1966", "07.12.1991", "04.05.2013"}},
      {{"--days", "mi"}, {"22.07.2026"}},
      {{"--from", "07.12.1991", "--to", "04.05.2013"}, {"07.12.1991", "04.05.2013"}},
      {{"--from", "08.12.1991"}, {"04.05.2013", "22.07.2026"}},
      {{"--to", "27.12.1966", "--days", "sa"}, {"09.10.1955", "27.12.1966"}},
      {{"--from", "05.05.2013", "--to", "21.07.2026"}, {}},
      {{"--days", "mi", "--to", "2013-05-04"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    EXPECT_EQ(DatesOf(c.arguments), c.dates);
  }
}

TEST_F(DrawsCommand, TextIsATableOfOneDrawALine) {
  // The starting date leaves out the draw of 1955. The table shows no quotas, and a value that is
  // not known appears as a dash in its column.
  const Answer answer = Call({"draws", "--from", "01.01.1966"});
  EXPECT_EQ(answer.exitCode, 0);
  EXPECT_EQ(answer.out,
            "Datum       Tag  Gewinnzahlen       Superzahl  Zusatzzahl\n"
            "27.12.1966  Di    1  9 17 33 40 44          -          12\n"
            "07.12.1991  Sa    2 14 19 31 39 45          4          27\n"
            "04.05.2013  Sa    5  7 11 21 22 48          8           -\n"
            "22.07.2026  Mi    3  5 10 14 25 49          3           -\n");
  // An empty selection is a sentence in the text form, but with --json it stays an empty array, so
  // a program reading it needs no special case.
  EXPECT_EQ(Call({"draws", "--days", "mi", "--to", "01.01.2020"}).out, "Keine Ziehung in der Auswahl.\n");
  EXPECT_EQ(Call({"draws", "--json", "--days", "mi", "--to", "01.01.2020"}).out, "[]\n");
}

TEST_F(DrawsCommand, RefusesWrongCallsAndFaultyInput) {
  // Exit code 2 stands for a call that is put together wrongly: an unknown, repeated or misplaced
  // option, an option without its value, or a --days value outside the fixed choices. Code 1
  // stands for a date that cannot be read or a range that runs backwards. In --to --json the
  // second option is not taken as the value of the first. Messages show dates padded, 1.1.2020 as
  // 01.01.2020, and an escape byte as an arrow.
  const struct {
    std::vector<std::string> arguments;
    int exitCode;
    std::string err;  // the first line of standard error
  } cases[] = {
      {{"draws", "--days", "so"}, 2, "kugelfix draws: --days nimmt mi, sa oder mi,sa, nicht \"so\""},
      {{"draws", "--days", "Mi"}, 2, "kugelfix draws: --days nimmt mi, sa oder mi,sa, nicht \"Mi\""},
      {{"draws", "--from"}, 2, "kugelfix draws: Option --from ohne Wert"},
      {{"draws", "--to", "--json"}, 2, "kugelfix draws: Option --to ohne Wert"},
      {{"draws", "--json", "--json"}, 2, "kugelfix draws: Option --json steht zweimal"},
      {{"draws", "--from", "1.1.2000", "--from", "1.1.2001"}, 2, "kugelfix draws: Option --from steht zweimal"},
      {{"draws", "2013"}, 2, "kugelfix draws: überzähliges Argument 2013"},
      {{"draws", "--since", "1.1.2000"}, 2, "kugelfix draws: unbekannte Option --since"},
      {{"draws", "--replace"}, 2, "kugelfix draws: Option --replace gehört nicht hierher"},
      {{"draws", "--from", "31.02.2020"}, 1, "kugelfix draws: --from \"31.02.2020\" ist kein Datum TT.MM.JJJJ."},
      {{"draws", "--to", "gestern\x1b"}, 1, "kugelfix draws: --to \"gestern\u2190\" ist kein Datum TT.MM.JJJJ."},
      {{"draws", "--from", "02.01.2020", "--to", "1.1.2020"},
       1,
       "kugelfix draws: --from 02.01.2020 liegt nach --to 01.01.2020."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    ExpectRefused(c.arguments, c.exitCode, c.err);
  }

  // Five good lines stand before the faulty one, yet standard output must stay empty: the archive
  // is refused as a whole and no partial list is printed.
  directory.WriteFile("dzahlen.dat", kArchive + "29.07.2026 Mi  3  5 10 14 25 50 3  -\r\n");
  Answer answer = Call({"draws"});
  EXPECT_EQ(answer.exitCode, 1);
  EXPECT_EQ(answer.out, "");
  EXPECT_EQ(answer.err, "kugelfix draws: Ziehungsdatei dzahlen.dat, Zeile 6: Zahl 6 \"50\" ist keine Zahl von 1 bis 49.\n");

  // Without an archive --json must fail with code 1 and print nothing. An empty array would look
  // like a selection without draws, whereas the message says which command creates the archive.
  std::filesystem::remove(directory.Path() / "dzahlen.dat");
  answer = Call({"draws", "--json"});
  EXPECT_EQ(answer.exitCode, 1);
  EXPECT_EQ(answer.out, "");
  EXPECT_EQ(answer.err,
            "kugelfix draws: Das Archiv dzahlen.dat gibt es in diesem Datenordner nicht; \"kugelfix import DATEI\" "
            "legt es aus der Ziehungshistorie an.\n");
}

}  // namespace
