/*
 * Asks the processor which kernel builds it can run and remembers the fastest.
 */
#include "evaluate/machine_path.h"

#include <initializer_list>

bool MachineRuns(MachinePath path) {
#if defined(__x86_64__)
  switch (path) {
    case MachinePath::kBaseline:
      return true;
    case MachinePath::kPopcnt:
      return __builtin_cpu_supports("popcnt");
    case MachinePath::kAvx2:
      // Builds for this path use both instruction sets, so AVX2 alone is not enough.
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
  }
  return false;
#else
  return path == MachinePath::kBaseline;
#endif
}

MachinePath FastestMachinePath() {
  static const MachinePath fastest = [] {
    // Ordered fastest first, since the first path that runs is taken.
    for (MachinePath path : {MachinePath::kAvx2, MachinePath::kPopcnt}) {
      if (MachineRuns(path)) return path;
    }
    return MachinePath::kBaseline;
  }();
  return fastest;
}
