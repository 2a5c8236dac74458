// The code paths a counting kernel is built in, so that the program uses what
// the processor offers and still runs on any x86-64: the baseline, with the
// popcnt instruction, and with AVX2. A kernel is compiled once per path (one
// inline body called from a function under each target attribute, or a body
// of its own where the path needs other instructions); the caller passes the
// path, which is FastestMachinePath() unless a test asks for another.
#pragma once

#include <type_traits>

#if defined(__x86_64__)
#define KUGELFIX_TARGET_POPCNT __attribute__((target("popcnt")))
#define KUGELFIX_TARGET_AVX2 __attribute__((target("avx2,popcnt")))
#else
#define KUGELFIX_TARGET_POPCNT
#define KUGELFIX_TARGET_AVX2
#endif

enum class MachinePath { kBaseline, kPopcnt, kAvx2 };

inline constexpr MachinePath kMachinePaths[] = {MachinePath::kBaseline, MachinePath::kPopcnt, MachinePath::kAvx2};

// The paths as types: a kernel's build for a path is the overload that takes
// its tag.
template <MachinePath kPath>
using MachinePathTag = std::integral_constant<MachinePath, kPath>;
using BaselinePath = MachinePathTag<MachinePath::kBaseline>;
using PopcntPath = MachinePathTag<MachinePath::kPopcnt>;
using Avx2Path = MachinePathTag<MachinePath::kAvx2>;

// Calls run with the tag of the path: run(tag) calls the build for it.
template <typename Run>
void OnMachinePath(MachinePath path, Run&& run) {
  switch (path) {
    case MachinePath::kBaseline:
      return run(BaselinePath{});
    case MachinePath::kPopcnt:
      return run(PopcntPath{});
    case MachinePath::kAvx2:
      return run(Avx2Path{});
  }
}

// Whether this processor can run the path.
bool MachineRuns(MachinePath path);

// The fastest path this processor runs, found on the first call.
MachinePath FastestMachinePath();
