// What the commands on the dated archive share (draws, check): the draws a
// call chooses by --from, --to and --days, and the archive of the working
// directory read with its faults told as messages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "archive/dated_archive.h"
#include "archive/dated_selection.h"
#include "shell/command.h"

// The selection of the call's --from, --to (dates TT.MM.JJJJ) and --days (mi,
// sa, mi,sa); without --from it begins at defaultFrom (none: the first
// draw). Nothing when a value is wrong: another --days is a wrong call, a
// date that is none or a range that ends before it begins refused input.
std::optional<DatedSelection> SelectionOf(const CallArguments& arguments, std::optional<DrawDate> defaultFrom,
                                          CallFault& fault);

// The dated archive of the working directory; nothing when it is missing or
// cannot be read, and fault says why (refused input).
std::optional<std::vector<DatedDraw>> ReadArchiveOfCall(CallFault& fault);
