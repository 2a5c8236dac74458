// A range of draws of the archive, as the statistics and evaluation screens ask for it.
#pragma once

// The draws first..last of the archive, both included; empty when last < first.
struct DrawRange {
  int first;
  int last;
};
