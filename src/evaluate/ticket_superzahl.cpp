/*
 * Looks up and stores Superzahlen in a small text file, read afresh on each call, so nothing is
 * held in memory between calls. Names are compared in capitals, and the order of the lines is
 * their age.
 */
#include "evaluate/ticket_superzahl.h"

#include <algorithm>
#include <string>
#include <vector>

#include "archive/dated_archive.h"
#include "platform/cp437.h"
#include "platform/files.h"

namespace {

struct Remembered {
  int superzahl;
  std::string gameFile;  // in capitals
};

// The lines of the file that are of the layout, the latest last.
std::vector<Remembered> ReadRemembered() {
  std::vector<Remembered> remembered;
  if (!FileExists(kTicketSuperzahlFile)) return remembered;
  TextFileReader file(kTicketSuperzahlFile, std::uint64_t{kMaxRememberedTickets} * kTextLineBytes);
  std::string line;
  while (file.ReadLine(line, kTextLineBytes) && remembered.size() < kMaxRememberedTickets) {
    // The shortest valid line has a digit, a blank and one character of name. Skipped lines do not
    // count towards the limit.
    if (line.size() < 3 || line[0] < '0' || line[0] > '9' || line[1] != ' ') continue;
    remembered.push_back({line[0] - '0', Cp437Upper(line.substr(2))});
  }
  return remembered;
}

}  // namespace

int RememberedSuperzahl(std::string_view gameFile) {
  const std::string name = Cp437Upper(gameFile);
  const std::vector<Remembered> remembered = ReadRemembered();
  // Searched from the end, so the latest line wins if a name stands twice.
  const auto found = std::find_if(remembered.rbegin(), remembered.rend(),
                                  [&](const Remembered& entry) { return entry.gameFile == name; });
  return found == remembered.rend() ? kNoSuperzahl : found->superzahl;
}

void RememberSuperzahl(std::string_view gameFile, int superzahl) {
  // Also covers forgetting a file that has no line. An unchanged value keeps its old place in the
  // order.
  if (RememberedSuperzahl(gameFile) == superzahl) return;
  const std::string name = Cp437Upper(gameFile);
  std::vector<Remembered> remembered = ReadRemembered();
  // Removing before appending moves the file to the latest place.
  std::erase_if(remembered, [&](const Remembered& entry) { return entry.gameFile == name; });
  if (superzahl != kNoSuperzahl) remembered.push_back({superzahl, name});
  // The latest kMaxRememberedTickets.
  const std::size_t dropped = remembered.size() - std::min(remembered.size(), std::size_t{kMaxRememberedTickets});
  std::string bytes;
  for (std::size_t i = dropped; i < remembered.size(); ++i) {
    bytes += std::to_string(remembered[i].superzahl) + " " + remembered[i].gameFile + "\r\n";
  }
  ReplaceFile(kTicketSuperzahlFile, bytes);
}
