// Draw history as a CSV table: separator ";", "," or tab (the one the first
// line holds most of), an optional header row, one draw per line.
//   Without header: date, Z1..Z6, ZZ (optional); further columns ignored.
//   With header (a first line without a date in it): the columns named
//   "Datum"/"Date", "Z1".."Z6" (or "Zahl 1".."Zahl 6"), "ZZ"/"Zusatzzahl"/
//   "Z.Zahl" and "Ziehung" (A or B on a Wednesday); without named numbers the
//   six columns after the date. Names ignore case, blanks and dots.
// ZZ empty or 0 means none. A field may stand in double quotes.
#include <algorithm>
#include <cctype>
#include <optional>

#include "archive/draw_history.h"

namespace {

std::string_view Trimmed(std::string_view field) {
  while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) field.remove_prefix(1);
  while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.remove_suffix(1);
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"') field = field.substr(1, field.size() - 2);
  return field;
}

std::vector<std::string_view> Fields(std::string_view line, char separator) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t end = line.find(separator);
    fields.push_back(Trimmed(line.substr(0, end)));
    if (end == std::string_view::npos) return fields;
    line.remove_prefix(end + 1);
  }
}

// The lines of the content without their ends (CR LF or LF); blank lines are
// kept as empty ones so that the line numbers stay right.
std::vector<std::string_view> Lines(std::string_view content) {
  std::vector<std::string_view> lines;
  while (!content.empty()) {
    const std::size_t end = content.find('\n');
    std::string_view line = content.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    content.remove_prefix(end + 1);
  }
  return lines;
}

char SeparatorOf(std::string_view line) {
  char best = ';';
  long most = 0;
  for (const char candidate : {';', '\t', ','}) {
    const long count = std::count(line.begin(), line.end(), candidate);
    if (count > most) {
      best = candidate;
      most = count;
    }
  }
  return best;
}

// A header name in the form compared: lower case, without blanks and dots.
std::string NameKey(std::string_view name) {
  std::string key;
  for (char c : name) {
    if (c != ' ' && c != '.') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return key;
}

// Where the values stand: the date, the six numbers, ZZ and the mark.
struct Columns {
  std::size_t date = 0;
  std::size_t number[6] = {1, 2, 3, 4, 5, 6};
  std::optional<std::size_t> zz = 7;
  std::optional<std::size_t> mark;
};

std::optional<std::size_t> Named(const std::vector<std::string_view>& header,
                                 std::initializer_list<std::string_view> names) {
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (std::find(names.begin(), names.end(), NameKey(header[i])) != names.end()) return i;
  }
  return std::nullopt;
}

Columns ColumnsOfHeader(const std::string& place, const std::vector<std::string_view>& header) {
  Columns columns;
  const std::optional<std::size_t> date = Named(header, {"datum", "date"});
  if (!date) RefuseHistory(place, "Die Kopfzeile hat keine Spalte \"Datum\".");
  columns.date = *date;
  bool allNamed = true;
  for (int i = 0; i < 6; ++i) {
    const std::string digit = std::to_string(i + 1);
    const std::optional<std::size_t> number = Named(header, {"z" + digit, "zahl" + digit});
    allNamed = allNamed && number;
    columns.number[i] = number.value_or(0);
  }
  if (!allNamed) {
    for (std::size_t i = 0; i < 6; ++i) columns.number[i] = columns.date + 1 + i;
  }
  columns.zz = Named(header, {"zz", "zusatzzahl", "zzahl"});
  columns.mark = Named(header, {"ziehung"});
  return columns;
}

int NumberIn(const std::string& place, std::string_view field, const char* what) {
  const std::optional<int> number = Digits(field, 2);
  if (!number) RefuseHistory(place, std::string(what) + " \"" + ShownValue(field) + "\" ist keine Zahl von 1 bis 49.");
  return *number;
}

HistoryDraw ReadRow(const std::string& fileName, const std::vector<std::string_view>& fields, const Columns& columns,
                    std::size_t lineNumber) {
  HistoryDraw draw;
  draw.where = "Zeile " + std::to_string(lineNumber);
  const std::string place = fileName + ", " + draw.where;
  const auto field = [&](std::size_t column) { return column < fields.size() ? fields[column] : std::string_view(); };
  const std::optional<DrawDate> date = ParseDrawDate(field(columns.date));
  if (!date) {
    RefuseHistory(place,
                  "Das Datum \"" + ShownValue(field(columns.date)) + "\" ist kein Datum TT.MM.JJJJ oder JJJJ-MM-TT.");
  }
  draw.date = *date;
  SixNumbers six{};
  for (std::size_t i = 0; i < 6; ++i) six[i] = NumberIn(place, field(columns.number[i]), "Die Zahl");
  const std::string_view zzField = columns.zz ? field(*columns.zz) : std::string_view();
  const int zz = zzField.empty() ? 0 : NumberIn(place, zzField, "Die Zusatzzahl");
  draw.draw = CheckedDraw(place, six, zz);
  const std::string_view mark = columns.mark ? field(*columns.mark) : std::string_view();
  if (mark == "A" || mark == "a" || mark == "B" || mark == "b") {
    if (!IsWednesday(draw.date)) {
      RefuseHistory(place, "Ziehung \"" + std::string(mark) + "\" am " + DateText(draw.date) +
                               ": Ziehung A und B gibt es nur mittwochs.");
    }
    draw.mark = static_cast<char>(std::toupper(static_cast<unsigned char>(mark[0])));
  } else if (!mark.empty()) {
    RefuseHistory(place, "Ziehung \"" + ShownValue(mark) + "\" ist weder A noch B.");
  }
  return draw;
}

}  // namespace

std::vector<HistoryDraw> ReadCsvHistory(std::string_view fileName, std::string_view content) {
  const std::string name(fileName);
  if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
  const std::vector<std::string_view> lines = Lines(content);
  std::vector<HistoryDraw> draws;
  std::optional<char> separator;
  Columns columns;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (Trimmed(lines[i]).empty()) continue;
    const std::string place = name + ", Zeile " + std::to_string(i + 1);
    if (!separator) {
      separator = SeparatorOf(lines[i]);
      const std::vector<std::string_view> first = Fields(lines[i], *separator);
      const bool header = std::none_of(first.begin(), first.end(),
                                       [](std::string_view field) { return ParseDrawDate(field).has_value(); });
      if (header) {
        columns = ColumnsOfHeader(place, first);
        continue;
      }
    }
    draws.push_back(ReadRow(name, Fields(lines[i], *separator), columns, i + 1));
  }
  return draws;
}
