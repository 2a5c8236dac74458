// The public archive's JSON: {"data":[{"date":"dd.mm.yyyy","Lottozahl":[six
// numbers], "Superzahl":n}, ...]}, the Superzahl from 07.12.1991 on; other
// members (id) are not needed.
#include "archive/history_json.h"

#include "archive/draw_history.h"

namespace {

// Where the parser stopped at a fault, as the byte it had read up to. A
// parse error says so itself; a number beyond the range of a double (1e400)
// is refused with no place, so the content is gone through once more, as
// events only, to find it.
struct FaultPlace : nlohmann::json_sax<Json> {
  // Stays 0 unless parse_error is called.
  std::size_t byte = 0;
  // Every value event answers true so that the parser reads on; a false from one of them would end
  // the pass before the fault is reached.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  // Called for broken syntax and for a number out of range alike, each time with the position read
  // up to. Returning false ends the pass without an exception.
  bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
    byte = position;
    return false;
  }
};

std::size_t FaultByte(std::string_view content) {
  FaultPlace place;
  Json::sax_parse(content, &place);
  return place.byte;
}

// DatedRecord comes first because it fills in draw.where, which the messages of the later checks
// name. A record without a Superzahl is accepted and leaves the field at its default.
HistoryDraw ReadRecord(const std::string& fileName, const Json& record, std::size_t index) {
  HistoryDraw draw = DatedRecord(fileName, record, index, "date", "TT.MM.JJJJ");
  const std::string place = fileName + ", " + draw.where;
  draw.draw = JsonDraw(place, record, "Lottozahl");
  if (const auto superzahl = record.find("Superzahl"); superzahl != record.end()) {
    // A 12 comes back as nothing and is refused here, while "5" or 5.0 is already refused inside
    // JsonInteger.
    const std::optional<int> value = JsonInteger(place, *superzahl, 0, 9);
    if (!value) RefuseHistory(place, "Die Superzahl " + Shown(*superzahl) + " liegt nicht zwischen 0 und 9.");
    draw.superzahl = *value;
  }
  return draw;
}

}  // namespace

// The place is set before the first check, so every refusal can name the record: index 2 gives
// "Datensatz 3".
HistoryDraw DatedRecord(const std::string& fileName, const Json& record, std::size_t index, const char* member,
                        const char* form) {
  HistoryDraw draw;
  draw.where = "Datensatz " + std::to_string(index + 1);
  const std::string place = fileName + ", " + draw.where;
  // On a value that is no object, find would just return end() and the message would speak of a
  // missing date instead.
  if (!record.is_object()) RefuseHistory(place, "Der Datensatz ist kein JSON-Objekt: " + Shown(record));
  const auto date = record.find(member);
  if (date == record.end()) RefuseHistory(place, "Das Datum (\"" + std::string(member) + "\") fehlt.");
  // get<std::string>() throws a JSON type error on anything but a string, so the type is asked
  // first; a date given as a number then gets the same refusal as malformed text.
  const std::optional<DrawDate> parsed = date->is_string() ? ParseDrawDate(date->get<std::string>()) : std::nullopt;
  if (!parsed) RefuseHistory(place, "Das Datum " + Shown(*date) + " ist kein Datum " + form + ".");
  draw.date = *parsed;
  return draw;
}

std::optional<int> JsonInteger(const std::string& place, const Json& value, int low, int high) {
  if (!value.is_number_integer()) RefuseHistory(place, "Der Wert " + Shown(value) + " ist keine ganze Zahl.");
  // Large unsigned values must be turned away before the conversion below: 18446744073709551615
  // would become -1 as a long long and pass where low is -1, as it is for the bonus numbers. The
  // cast of high needs a high that is not negative.
  if (value.is_number_unsigned() && value.get<unsigned long long>() > static_cast<unsigned long long>(high)) {
    return std::nullopt;
  }
  const long long number = value.get<long long>();
  if (number < low || number > high) return std::nullopt;
  return static_cast<int>(number);
}

DrawValues JsonDraw(const std::string& place, const Json& record, const char* member) {
  const std::string name = "\"" + std::string(member) + "\"";
  const auto numbers = record.find(member);
  if (numbers == record.end()) RefuseHistory(place, "Die Zahlen (" + name + ") fehlen.");
  // Exactly six elements are required here, so the loop below can index without a check of its
  // own.
  if (!numbers->is_array() || numbers->size() != 6) {
    RefuseHistory(place, name + " " + Shown(*numbers) + " sind nicht sechs Zahlen.");
  }
  SixNumbers six{};
  for (std::size_t i = 0; i < 6; ++i) {
    const std::optional<int> number = JsonInteger(place, (*numbers)[i], 0, kNumbers);
    if (!number) RefuseHistory(place, "Die Zahl " + Shown((*numbers)[i]) + " liegt nicht zwischen 1 und 49.");
    six[i] = *number;
  }
  return CheckedDraw(place, six, 0);
}

Json ParsedJson(const std::string& fileName, std::string_view content) {
  try {
    // Syntax faults and numbers out of range both arrive as Json::exception; only then is the
    // content read a second time for the byte.
    return Json::parse(content);
  } catch (const Json::exception&) {
    throw HistoryError{fileName + ": Die Datei ist kein gültiges JSON (Fehler bei Byte " +
                       std::to_string(FaultByte(content)) + ")."};
  }
}

std::string Shown(const Json& value) { return ShownValue(value.dump()); }

std::vector<HistoryDraw> ReadJsonHistory(std::string_view fileName, std::string_view content) {
  const std::string name(fileName);
  const Json json = ParsedJson(name, content);
  // Both branches give an iterator of json itself, so the comparison with json.end() is valid, and
  // data is dereferenced only once it is known to point at a member.
  const auto data = json.is_object() ? json.find("data") : json.end();
  if (data == json.end() || !data->is_array()) {
    throw HistoryError{name + ": Die Datei hat keine Liste \"data\" von Ziehungen."};
  }
  std::vector<HistoryDraw> draws;
  // The first bad record throws, so no partial list is returned; an empty list gives no draws.
  for (std::size_t i = 0; i < data->size(); ++i) draws.push_back(ReadRecord(name, (*data)[i], i));
  return draws;
}
