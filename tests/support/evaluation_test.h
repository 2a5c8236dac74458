// The fixture of the evaluation screens: game-number files as the
// determination writes them, today's draw and the archive filled directly,
// and the result table and counters the evaluations show.
#pragma once

#include <string>
#include <vector>

#include "support/archive_fill.h"
#include "support/screen_test.h"

class EvaluationTest : public ScreenTest {
 protected:
  // The value right-aligned in width places.
  static std::string Field(long long value, int width);
  static void Set(DrawValues& draw, const Draw& numbers);
  // The draws are the archive, draw 1 first.
  void Archive(const std::vector<Draw>& draws);
  // A game-number file at the path below the working directory: each line
  // "*", every number in two places, "*", CR LF.
  void GameFile(const std::string& path, const std::vector<std::vector<int>>& lines);

  // The counts of the result table from row 13, in the numbers colour:
  // Saturday labels are 21 characters wide, Wednesday labels 20.
  void ExpectTable(const std::vector<long long>& counts) const;
  // The counters of row 20: the numbers in the numbers colour, their words in
  // the text colour.
  void ExpectCounters(long long sources, long long games, long long targets) const;
};
