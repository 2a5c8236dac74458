// One line of a game-number file as the evaluation reads it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "evaluate/evaluation_flow.h"

namespace {

struct LineCase {
  std::string name;
  std::string line;
  std::vector<int> expected;  // as many numbers as are read
};

const std::vector<LineCase> kLineCases = {
    {"WrittenLine", "* 3 714213345*", {3, 7, 14, 21, 33, 45}},
    {"FirstCharacterIsDropped", "x 1 2 3 4 5 6", {1, 2, 3, 4, 5, 6}},
    {"LineEndsEarly", "* 3 7", {3, 7, 0, 0, 0, 0}},
    {"LineEndsInsideAField", "* 3 71", {3, 7, 1, 0, 0, 0}},
    {"OnlyTheFirstCharacter", "*", {0, 0, 0, 0, 0, 0}},
    {"EmptyLine", "", {0, 0, 0, 0, 0, 0}},
    {"FieldsThatAreNoNumbers", "*ab 3x9 5 6 7*", {0, 3, 0, 5, 6, 7}},
    {"BlankField", "*   3 4 5 6 7", {0, 3, 4, 5, 6, 7}},
    {"TwoDigitsBeyondTheNumbers", "*99 0 1 2 3 4*", {99, 0, 1, 2, 3, 4}},
    {"LongLineRestIsSkipped", "* 1 2 3 4 5 6 7 8 9*", {1, 2, 3, 4, 5, 6}},
    {"NineNumbersOfASystem", "* 1 2 3 4 5 6 7 8 9*", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
};

class ReadGameLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReadGameLineTest, ReadsTwoCharacterFields) {
  const LineCase& c = GetParam();
  std::vector<int> numbers(c.expected.size(), -1);
  ReadGameLine(c.line, numbers);
  EXPECT_EQ(numbers, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadGameLineTest, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace

// A long valid evaluation passes 2^31 games (Vollsystem 016 against 3000
// draws after about 90 lines); the counters must keep counting exactly.
TEST(EvaluationCounterTest, CountsPastThirtyTwoBits) {
  GameCount games = 0;
  const long long perLine = 8008LL * 3000;
  for (int line = 0; line < 100; ++line) AddToCounter(games, perLine);
  EXPECT_EQ(games, 100 * perLine);
  EXPECT_GT(games, GameCount{1} << 31);
}
