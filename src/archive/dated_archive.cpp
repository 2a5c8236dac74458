/*
 * Turns dated draws into fixed-column text lines and back, and keeps the archive file made of
 * them. The layout's rules are checked in ParseDatedLine: reading runs each line of the file
 * through it, and writing formats a draw with DatedLine and parses the result before anything
 * reaches the file. A fault inside a line travels as DatedLineFault and becomes a RuntimeError
 * where the file or the draw is known. An append judges date order and fullness by the list in
 * memory alone, so that list must match the file.
 */
#include "archive/dated_archive.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "archive/append_draw.h"
#include "archive/draw_files.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/runtime_error.h"

namespace {

// The columns of the fixed part (0-based starts): date, weekday, the six
// numbers, Superzahl, Zusatzzahl; between them one blank each.
constexpr std::size_t kWeekdayAt = 11;
// Number k (0-based) starts at 14 + 3 * k, so the sixth fills 29 and 30, and the blank at 31
// stands before the Superzahl.
constexpr std::size_t kNumbersAt = 14;
constexpr std::size_t kSuperzahlAt = 32;
constexpr std::size_t kZusatzzahlAt = 34;
constexpr std::size_t kFixedLength = 36;
// The blanks between them, and the one before the first quota.
constexpr std::size_t kBlanksAt[] = {10, 13, 16, 19, 22, 25, 28, 31, 33, kFixedLength};
// Eleven digits stay far inside std::int64_t, so the summing in ParsedQuotas cannot overflow.
constexpr std::size_t kMostCentDigits = 11;

[[noreturn]] void Refuse(std::string what) { throw DatedLineFault{std::move(what)}; }

// A value quoted in a message: its first 40 bytes, each as its glyph.
std::string Quoted(std::string_view value) {
  return "\"" + ShownFileText(value.substr(0, 40)) + (value.size() > 40 ? "...\"" : "\"");
}

// Past the line's end this gives an empty field, where substr alone would throw std::out_of_range.
// A field cut off by the end comes back shorter, which the length check in TwoColumnNumber then
// catches.
std::string_view Field(std::string_view line, std::size_t at, std::size_t length) {
  return at < line.size() ? line.substr(at, length) : std::string_view();
}

// A right-aligned number of two columns (" 7" or "17"), or nothing.
std::optional<int> TwoColumnNumber(std::string_view field) {
  if (field.size() != 2) return std::nullopt;
  return Digits(field[0] == ' ' ? field.substr(1) : field, 2);
}

// A line that ends before the column passes here. It is still refused, at the latest by the
// Zusatzzahl, whose two columns need all 36 characters.
void CheckBlank(std::string_view line, std::size_t at) {
  if (at < line.size() && line[at] != ' ') {
    Refuse("Spalte " + std::to_string(at + 1) + ": " + Quoted(line.substr(at, 1)) + " statt eines Leerzeichens.");
  }
}

DrawDate ParsedDate(std::string_view field) {
  const std::optional<DrawDate> date =
      field.size() == 10 && field[2] == '.' && field[5] == '.' ? ParseDrawDate(field) : std::nullopt;
  if (!date) Refuse("Datum " + Quoted(field) + " ist kein Datum TT.MM.JJJJ.");
  return *date;
}

// Classes not named stay kNoQuota. For " 6+SZ=0 5=7200" index 0 gets 0 and index 4 gets 7200; a
// "6=..." after that has index 1, below nextKey 5, and is refused.
Quotas ParsedQuotas(std::string_view rest) {
  Quotas quotas = kNoQuotas;
  std::size_t nextKey = 0;
  while (!rest.empty()) {
    // rest begins with the blank before its token (checked by the caller for the first).
    rest.remove_prefix(1);
    // The token runs to the next blank or to the end. A doubled or trailing blank gives an empty
    // token, which has no "=" and is refused below.
    const std::string_view token = rest.substr(0, rest.find(' '));
    rest.remove_prefix(token.size());
    const std::size_t equals = token.find('=');
    const std::string_view key = token.substr(0, equals);
    const auto known = std::find(kQuotaKeys.begin(), kQuotaKeys.end(), key);
    if (equals == std::string_view::npos || known == kQuotaKeys.end()) {
      Refuse("Quote " + Quoted(token) + " ist keine Angabe Klasse=Cent einer Gewinnklasse 6+SZ bis 2+SZ.");
    }
    const auto index = static_cast<std::size_t>(known - kQuotaKeys.begin());
    // nextKey is one past the last class taken, so this one comparison catches a repeated key as
    // well as one out of order.
    if (index < nextKey) Refuse("Quote " + Quoted(token) + " steht doppelt oder nicht in der Reihenfolge der Klassen.");
    const std::string_view cents = token.substr(equals + 1);
    const bool digits = !cents.empty() && cents.size() <= kMostCentDigits &&
                        cents.find_first_not_of("0123456789") == std::string_view::npos;
    if (!digits) Refuse("Quote " + Quoted(token) + ": der Betrag ist keine Zahl von Cent (1 bis 11 Ziffern).");
    std::int64_t value = 0;
    for (char c : cents) value = value * 10 + (c - '0');
    quotas[index] = value;
    nextKey = index + 1;
  }
  return quotas;
}

std::string Place(std::string_view fileName, std::size_t line) {
  return "Ziehungsdatei " + std::string(fileName) + ", Zeile " + std::to_string(line) + ": ";
}

// The line of the draw, refused with the range error where it would not
// read back as the same draw.
std::string CheckedLine(const DatedDraw& draw, const char* place) {
  const std::string line = DatedLine(draw);
  // The CR LF comes off because ParseDatedLine takes a line without its end.
  const std::string_view text(line.data(), line.size() - 2);
  std::string fault;
  try {
    // Comparing the whole draw also catches a line that parses well but gives other values than
    // those it was made from.
    if (ParseDatedLine(text) == draw) return line;
    fault = "Sie lässt sich so nicht schreiben.";
  } catch (const DatedLineFault& refused) {
    fault = refused.what;
  }
  throw RuntimeError{kRangeError, place, "Ziehung vom " + DateText(draw.date) + ": " + fault};
}

[[noreturn]] void RefuseOrder(const char* place, const DatedDraw& before, const DatedDraw& draw) {
  throw RuntimeError{kRangeError, place,
                     "Ziehung vom " + DateText(draw.date) + ": Sie folgt nicht auf die vom " +
                         DateText(before.date) + "."};
}

}  // namespace

// The fixed part adds up to kFixedLength: 10 for the date, 3 for the weekday with its blank, 6 * 3
// for the numbers, 2 for the Superzahl and 3 for the Zusatzzahl make 36. The "-" of an unknown
// value is padded to the same width, so the columns after it keep their places.
std::string DatedLine(const DatedDraw& draw) {
  std::string line = DateText(draw.date) + " " + std::string(WeekdayText(draw.date));
  for (int number : draw.draw.numbers) line += " " + RightAligned(number, 2);
  line += draw.superzahl == kNoSuperzahl ? " -" : " " + std::to_string(draw.superzahl);
  line += draw.draw.zz == 0 ? "  -" : " " + RightAligned(draw.draw.zz, 2);
  for (std::size_t k = 0; k < kQuotaKeys.size(); ++k) {
    if (draw.quotas[k] != kNoQuota) line += " " + std::string(kQuotaKeys[k]) + "=" + std::to_string(draw.quotas[k]);
  }
  return line + "\r\n";
}

DatedDraw ParseDatedLine(std::string_view line) {
  if (line.empty()) Refuse("Die Zeile ist leer.");
  if (line.size() > kTextLineBytes - 2) Refuse("Die Zeile ist länger als 255 Zeichen.");
  DatedDraw draw;
  draw.date = ParsedDate(Field(line, 0, 10));
  for (std::size_t at : kBlanksAt) CheckBlank(line, at);
  const std::string_view weekday = Field(line, kWeekdayAt, 2);
  // The weekday adds nothing to the date, but comparing the two exposes many a mistyped date that
  // is valid in itself.
  if (weekday != WeekdayText(draw.date)) {
    Refuse("Wochentag " + Quoted(weekday) + ": Der " + DateText(draw.date) + " ist ein \"" +
           std::string(WeekdayText(draw.date)) + "\".");
  }
  for (std::size_t k = 0; k < 6; ++k) {
    const std::string_view field = Field(line, kNumbersAt + 3 * k, 2);
    const std::optional<int> number = TwoColumnNumber(field);
    // The field's name is made only for a message: a read of the archive passes every field.
    const auto name = [&] { return "Zahl " + std::to_string(k + 1) + " " + Quoted(field); };
    if (!number || *number < 1 || *number > kNumbers) Refuse(name() + " ist keine Zahl von 1 bis 49.");
    // Strictly greater, so a number standing twice is refused here too.
    if (k > 0 && *number <= draw.draw.numbers[k - 1]) Refuse(name() + " ist nicht größer als die Zahl davor.");
    draw.draw.numbers[k] = *number;
  }
  const std::string_view superzahl = Field(line, kSuperzahlAt, 1);
  if (superzahl != "-") {
    const std::optional<int> digit = Digits(superzahl, 1);
    if (!digit) Refuse("Superzahl " + Quoted(superzahl) + " ist keine Ziffer 0 bis 9 und kein \"-\".");
    draw.superzahl = *digit;
  }
  const std::string_view zusatzzahl = Field(line, kZusatzzahlAt, 2);
  if (zusatzzahl != " -") {
    const std::optional<int> zz = TwoColumnNumber(zusatzzahl);
    const auto name = [&] { return "Zusatzzahl " + Quoted(zusatzzahl); };
    if (!zz || *zz < 1 || *zz > kNumbers) Refuse(name() + " ist keine Zahl von 1 bis 49 und kein \"-\".");
    const SixNumbers& six = draw.draw.numbers;
    if (std::find(six.begin(), six.end(), *zz) != six.end()) Refuse(name() + " ist schon eine der sechs Zahlen.");
    draw.draw.zz = *zz;
  }
  // CheckBlank has already found a blank at kFixedLength; ParsedQuotas relies on that, as it drops
  // the first character without looking at it.
  if (line.size() > kFixedLength) draw.quotas = ParsedQuotas(line.substr(kFixedLength));
  return draw;
}

std::vector<DatedDraw> ReadDatedArchive(std::string_view fileName) {
  constexpr const char* place = "ReadDatedArchive";
  TextLines text;
  try {
    // One line more than allowed is asked for, so that the check below can tell a full archive
    // from one with too many lines.
    text = ReadTextFile(fileName, {kMaxDatedDraws + 1, kMaxDatedDraws * kTextLineBytes},
                        "Ziehungsdatei " + std::string(fileName));
  } catch (const RuntimeError& error) {
    // Only a missing file counts as an empty archive. Other errors go on to the caller, so an
    // unreadable archive is not mistaken for one without draws.
    if (error.code == kFileNotFound) return {};
    throw;
  }
  if (text.lines.size() > static_cast<std::size_t>(kMaxDatedDraws)) {
    throw RuntimeError{kRangeError, place,
                       "Ziehungsdatei " + std::string(fileName) + ": mehr als " + std::to_string(kMaxDatedDraws) +
                           " Zeilen, höchstens " + std::to_string(kMaxDatedDraws) + " Ziehungen sind möglich."};
  }
  std::vector<DatedDraw> draws;
  draws.reserve(text.lines.size());
  for (std::size_t k = 0; k < text.lines.size(); ++k) {
    try {
      draws.push_back(ParseDatedLine(text.lines[k]));
    } catch (const DatedLineFault& fault) {
      throw RuntimeError{kRangeError, place, Place(fileName, k + 1) + fault.what};
    }
    if (k > 0 && draws[k].date <= draws[k - 1].date) {
      throw RuntimeError{kRangeError, place,
                         Place(fileName, k + 1) + "Datum " + Quoted(DateText(draws[k].date)) +
                             " folgt nicht auf das Datum davor (" + DateText(draws[k - 1].date) + ")."};
    }
  }
  return draws;
}

void WriteDatedArchive(const std::vector<DatedDraw>& draws, std::string_view fileName) {
  constexpr const char* place = "WriteDatedArchive";
  if (draws.size() > static_cast<std::size_t>(kMaxDatedDraws)) {
    throw RuntimeError{kRangeError, place,
                       "Ziehungsdatei " + std::string(fileName) + ": " + std::to_string(draws.size()) +
                           " Ziehungen, höchstens " + std::to_string(kMaxDatedDraws) + " sind möglich."};
  }
  // The whole text is built and checked in memory first; a draw refused halfway leaves the old
  // file as it was. An empty list gives an empty file.
  std::string file;
  for (std::size_t k = 0; k < draws.size(); ++k) {
    if (k > 0 && draws[k].date <= draws[k - 1].date) RefuseOrder(place, draws[k - 1], draws[k]);
    file += CheckedLine(draws[k], place);
  }
  ReplaceFile(fileName, file);
}

void AppendDatedDraw(std::vector<DatedDraw>& draws, const DatedDraw& draw, std::string_view fileName) {
  constexpr const char* place = "AppendDatedDraw";
  // Sorted in a copy, because ParseDatedLine refuses numbers that do not ascend; the caller's draw
  // stays unchanged.
  DatedDraw sorted = draw;
  SortSixNumbers(sorted.draw);
  if (!draws.empty() && sorted.date <= draws.back().date) RefuseOrder(place, draws.back(), sorted);
  const std::string line = CheckedLine(sorted, place);
  if (draws.size() < static_cast<std::size_t>(kMaxDatedDraws)) {
    // Without a file the line becomes the whole content of a new one.
    if (FileExists(fileName)) {
      AppendTextLine(fileName, line);
    } else {
      ReplaceFile(fileName, line);
    }
    // Reached only when the file call has returned. If it throws, the list keeps its old content
    // and still matches the file.
    draws.push_back(sorted);
    return;
  }
  // Full: the oldest goes, and the file is rewritten whole before the list changes.
  std::vector<DatedDraw> rolled(draws.begin() + 1, draws.end());
  // From 10000 draws one went and one comes, so the count stays at the limit that
  // WriteDatedArchive enforces.
  rolled.push_back(sorted);
  WriteDatedArchive(rolled, fileName);
  draws = std::move(rolled);
}
