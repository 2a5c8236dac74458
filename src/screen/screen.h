// What the widgets draw with: the console and the colours of the draw day.
#pragma once

#include "platform/console.h"
#include "screen/colour_scheme.h"

struct Screen {
  Console& console;
  ColourScheme colours;
};
