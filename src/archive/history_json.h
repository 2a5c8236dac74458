// What the two JSON forms of history share: the parse, whose fault names the
// byte it stopped at, values shown in short in messages, and the reading of
// a record's date and numbers.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "archive/draw_history.h"

using Json = nlohmann::json;

// The content parsed; broken JSON throws the HistoryError naming the file
// and the byte.
Json ParsedJson(const std::string& fileName, std::string_view content);

// The member's value in short, for a message.
std::string Shown(const Json& value);

// A record's place ("Datensatz 3", in where) and its date, the member
// written in the form given ("TT.MM.JJJJ"); a record that is no object or
// has no such date throws the HistoryError naming file and record.
HistoryDraw DatedRecord(const std::string& fileName, const Json& record, std::size_t index, const char* member,
                        const char* form);

// An integer value within low..high, or nothing for one outside; anything
// but an integer throws the HistoryError at place.
std::optional<int> JsonInteger(const std::string& place, const Json& value, int low, int high);

// The six numbers of the record's member, checked and sorted as CheckedDraw
// does; a member missing or not six numbers throws the HistoryError at place.
DrawValues JsonDraw(const std::string& place, const Json& record, const char* member);
