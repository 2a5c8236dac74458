// `kugelfix import` as a test runs it on files of its folder, and the folder
// as it stands, to compare before and after.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_directory.h"

struct ImportResult {
  int exitCode;
  std::string out;
  std::string err;
};

ImportResult Import(const std::vector<std::string>& files, bool replace = false, bool dryRun = false);
inline ImportResult Import(const std::string& file, bool replace = false, bool dryRun = false) {
  return Import(std::vector<std::string>{file}, replace, dryRun);
}

inline bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Every file of the folder with its bytes, a link with its destination and
// anything else by its kind.
std::vector<std::pair<std::string, std::string>> Folder(const TempWorkingDirectory& directory);

// The weekly draws of the public archive's sample (its records that are no
// Wednesday), oldest first.
inline const std::vector<std::array<int, 6>> kSampleWeekly = {
    {3, 12, 13, 16, 23, 41}, {3, 12, 18, 30, 32, 49},  {12, 14, 23, 24, 34, 36}, {4, 13, 23, 30, 36, 44},
    {5, 6, 31, 39, 44, 49},  {6, 18, 22, 29, 37, 44},  {4, 8, 12, 16, 27, 44},   {9, 24, 26, 37, 44, 46},
    {3, 9, 11, 26, 36, 40},  {6, 12, 15, 16, 28, 48},  {6, 16, 17, 41, 42, 49},  {1, 37, 39, 43, 44, 47},
    {8, 12, 30, 32, 45, 49}, {17, 35, 36, 43, 45, 46}, {17, 23, 32, 33, 34, 46}, {18, 28, 34, 37, 44, 48},
    {6, 12, 15, 20, 35, 49}, {1, 5, 9, 20, 21, 32},    {2, 3, 12, 36, 39, 43},   {7, 11, 20, 23, 27, 30},
    {2, 6, 8, 11, 14, 39},   {3, 10, 14, 27, 41, 48},  {8, 16, 17, 23, 30, 32},  {4, 13, 16, 20, 24, 43},
    {2, 8, 13, 15, 27, 35},  {26, 32, 35, 39, 47, 49}, {7, 10, 28, 31, 36, 37},  {1, 4, 6, 20, 41, 48},
    {5, 17, 33, 35, 39, 47},
};

// An archive line: "*", six numbers and ZZ right-aligned in two characters, "*", CR LF.
inline std::string Line(const std::array<int, 6>& six, int zz = 0) {
  std::string line = "*";
  char field[8];
  for (int n : six) {
    std::snprintf(field, sizeof field, "%2d", n);
    line += field;
  }
  std::snprintf(field, sizeof field, "%2d", zz);
  return line + field + "*\r\n";
}
