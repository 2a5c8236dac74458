// The public payout file's JSON: [{"draw_date":"yyyy-mm-dd",
// "regular_numbers":[six numbers], "bonus_numbers":[-1, 4],
// "prize_distribution":{"6 + SZ": 14245792.7, ...}}, ...]: the Superzahl and
// the Zusatzzahl sorted ascending (-1 for one not drawn), and the amount per
// winning field of each class, in Deutsche Mark until 2001. Records of the
// game 7 aus 38 (seven numbers, Wednesdays 1982 to 1986) are counted and
// left out.
#include <algorithm>
#include <cmath>

#include "archive/draw_history.h"
#include "archive/history_json.h"

namespace {

constexpr DrawDate kFirstEuroDay = {2002, 1, 1};
// The dated archive keeps at most 11 digits of cents.
constexpr std::int64_t kMostCents = 99999999999;

// Seven different numbers 1..38 on a date of the game 7 aus 38.
bool SevenOutOf38(const std::string& place, const Json& numbers, DrawDate date) {
  if (!numbers.is_array() || numbers.size() != 7 || date.year < 1982 || date.year > 1986) return false;
  std::vector<int> seven;
  for (const Json& number : numbers) {
    const std::optional<int> value = JsonInteger(place, number, 1, 38);
    if (!value || std::find(seven.begin(), seven.end(), *value) != seven.end()) return false;
    seven.push_back(*value);
  }
  return true;
}

// The amount in euro cents, rounded to the nearest: a Mark amount converted
// at the fixed rate. Reckoned in thousandths of the amount, so that rounding
// is exact for the amounts as they are published.
std::int64_t Cents(double amount, DrawDate date) {
  const auto thousandths = static_cast<std::int64_t>(std::llround(amount * 1000));
  if (!(date < kFirstEuroDay)) return (thousandths + 5) / 10;
  constexpr std::int64_t kRate = 195583;  // Mark per euro, 1.95583, in hundred-thousandths
  return (thousandths * 20000 + kRate) / (2 * kRate);
}

Quotas ReadQuotas(const std::string& place, const Json& distribution, DrawDate date) {
  Quotas quotas = kNoQuotas;
  if (distribution.is_null()) return quotas;
  if (!distribution.is_object()) {
    RefuseHistory(place, "\"prize_distribution\" " + Shown(distribution) + " ist keine Liste von Gewinnklassen.");
  }
  for (const auto& [name, amount] : distribution.items()) {
    std::string key;
    for (char c : name) {
      if (c != ' ') key += c;
    }
    if (key == "6+ZZ" || key == "7") continue;  // classes of 7 aus 38
    const auto known = std::find(kQuotaKeys.begin(), kQuotaKeys.end(), key);
    if (known == kQuotaKeys.end()) {
      RefuseHistory(place, "Die Gewinnklasse \"" + ShownValue(name) + "\" gibt es nicht.");
    }
    const double value = amount.is_number() ? amount.get<double>() : -1;
    const std::int64_t cents = value >= 0 && value < 1e10 ? Cents(value, date) : -1;
    if (cents < 0 || cents > kMostCents) {
      RefuseHistory(place, "Die Quote " + Shown(amount) + " der Klasse \"" + ShownValue(name) +
                               "\" ist kein Betrag von 0 bis 999999999,99 Euro.");
    }
    quotas[static_cast<std::size_t>(known - kQuotaKeys.begin())] = cents;
  }
  return quotas;
}

// A record of the payout file, or nothing for one of 7 aus 38.
std::optional<HistoryDraw> ReadRecord(const std::string& fileName, const Json& record, std::size_t index) {
  HistoryDraw draw = DatedRecord(fileName, record, index, "draw_date", "JJJJ-MM-TT");
  const std::string place = fileName + ", " + draw.where;
  if (const auto numbers = record.find("regular_numbers");
      numbers != record.end() && SevenOutOf38(place, *numbers, draw.date)) {
    return std::nullopt;
  }
  draw.draw = JsonDraw(place, record, "regular_numbers");
  if (const auto bonus = record.find("bonus_numbers"); bonus != record.end()) {
    const bool oneOrTwo = bonus->is_array() && !bonus->empty() && bonus->size() <= 2;
    for (std::size_t i = 0; oneOrTwo && i < bonus->size(); ++i) {
      const std::optional<int> value = JsonInteger(place, (*bonus)[i], -1, kNumbers);
      if (!value) {
        RefuseHistory(place, "Der Wert " + Shown((*bonus)[i]) +
                                 " von \"bonus_numbers\" ist weder -1 noch eine Zahl von 0 bis 49.");
      }
      if (*value != -1) draw.bonus.push_back(*value);
    }
    if (!oneOrTwo) RefuseHistory(place, "\"bonus_numbers\" " + Shown(*bonus) + " sind nicht ein oder zwei Werte.");
  }
  if (const auto distribution = record.find("prize_distribution"); distribution != record.end()) {
    draw.quotas = ReadQuotas(place, *distribution, draw.date);
  }
  return draw;
}

}  // namespace

DrawHistory ReadPayoutHistory(std::string_view fileName, std::string_view content) {
  const std::string name(fileName);
  const Json json = ParsedJson(name, content);
  if (!json.is_array()) throw HistoryError{name + ": Die Datei ist keine Liste von Ziehungen."};
  DrawHistory history;
  history.form = "JSON mit Gewinnquoten";
  history.payouts = true;
  for (std::size_t i = 0; i < json.size(); ++i) {
    if (std::optional<HistoryDraw> draw = ReadRecord(name, json[i], i)) {
      history.draws.push_back(std::move(*draw));
    } else {
      ++history.sevenOutOf38;
    }
  }
  return history;
}
