// The catalogue of the systems: the published sizes, and the determination and
// the evaluation naming the same system with the same files.
#include "systems/system_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// What a test expects of one system; the titles and names are built from the digits, so they are
// not listed here.
struct Published {
  std::string_view system;  // the three digits
  int numberCount;
  int gameCount;
};

// Compares one catalogue entry with its expected row. The two prefixes hold what differs between
// the families of systems; the trace names the system when a check fails.
void ExpectSystem(const SystemDefinition& definition, const Published& published, std::string_view methodPrefix,
                  std::string_view namePrefix) {
  SCOPED_TRACE(std::string(published.system));
  const std::string system(published.system);
  EXPECT_EQ(definition.numberCount, published.numberCount);
  EXPECT_EQ(definition.gameCount, published.gameCount);
  EXPECT_EQ(definition.methodTitle, std::string(methodPrefix) + system + " Zahlen ermitteln ");
  EXPECT_EQ(definition.heading, std::string(methodPrefix) + system + " auswerten ");
  EXPECT_EQ(definition.systemName, std::string(namePrefix) + system);
  // The evaluation looks for the files the determination writes: "Z" and the number count.
  std::string extension = "z" + std::to_string(published.numberCount);
  // A one-digit count is padded to three characters: 9 gives "z9" and then "z9 ", while 22 gives
  // "z22" and stays as it is.
  extension.resize(3, ' ');
  EXPECT_EQ(definition.extension, extension);
}

TEST(SystemCatalogue, VewSystemsInMenuOrder) {
  const Published published[] = {{"609", 9, 12},   {"610", 10, 30}, {"612", 12, 22}, {"616", 16, 112}, {"622", 22, 77},
                                 {"626", 26, 130}, {"710", 10, 15}, {"711", 11, 66}, {"712", 12, 132}};
  // Row 14 is left free between 626 and 710.
  const int rows[] = {8, 9, 10, 11, 12, 13, 15, 16, 17};
  // The index runs over the catalogue and reads both lists beside it, so a system added there
  // needs its entry in each list, at the same place.
  for (std::size_t i = 0; i < kVewSystems.size(); ++i) {
    const SystemDefinition& definition = kVewSystems[i];
    ExpectSystem(definition, published[i], " V E W  System ", "Vew - ");
    EXPECT_EQ(definition.menuKey, static_cast<char>('1' + i));
    EXPECT_EQ(definition.menuRow, rows[i]);
    EXPECT_EQ(definition.tableFile, "tab" + std::string(published[i].system) + ".vew");
  }
}

TEST(SystemCatalogue, VollsystemeInMenuOrder) {
  // The game count is the number of ways to choose 6 out of the system's numbers: 8 numbers give
  // 28 games, 16 give 8008.
  const Published published[] = {{"007", 7, 7},     {"008", 8, 28},   {"009", 9, 84},    {"010", 10, 210},
                                 {"011", 11, 462},  {"012", 12, 924}, {"013", 13, 1716}, {"014", 14, 3003},
                                 {"015", 15, 5005}, {"016", 16, 8008}};
  for (std::size_t i = 0; i < kVollsysteme.size(); ++i) {
    const SystemDefinition& definition = kVollsysteme[i];
    ExpectSystem(definition, published[i], " Vollsystem ", "Vollsystem ");
    // Index 0 gives (0 + 1) % 10 = 1, index 9 gives 10 % 10 = 0.
    EXPECT_EQ(definition.menuKey, static_cast<char>('0' + (i + 1) % 10));  // 016 on key 0
    EXPECT_EQ(definition.menuRow, static_cast<int>(8 + i));
    EXPECT_EQ(definition.tableFile, "");
  }
}

// The title's leading blank becomes the gap after the point, so just the last blank is dropped;
// the double blank inside "V E W  System" stays.
TEST(SystemCatalogue, MenuTextIsKeyPointAndTitleWithoutItsClosingBlank) {
  EXPECT_EQ(SystemMenuText('1', " V E W  System 609 Zahlen ermitteln "), "1. V E W  System 609 Zahlen ermitteln");
  EXPECT_EQ(SystemMenuText('0', " Vollsystem 016 auswerten "), "0. Vollsystem 016 auswerten");
}

}  // namespace
