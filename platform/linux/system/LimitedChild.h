#pragma once
#include <functional>

namespace zorvel {

struct TChildLimits {
  int CpuSeconds = 3;
  // A child that waits on something rather than working never meets its CPU limit.
  int WallMilliseconds = 10'000;
};

enum class TChildOutcome { Succeeded, Failed, OutOfTime };

// Runs `work` in a forked child and waits for it within the limits, killing it when they
// are passed. For third-party code that may work for minutes or crash on hostile input:
// the caller's process survives both. The child shares open files, so its results are
// handed back through one; it ends with _exit, running no destructors of ours, and is
// killed when the caller's thread ends without waiting for it (the process killed).
TChildOutcome RunInLimitedChild(const std::function<bool()>& work, const TChildLimits& limits = {});

}  // namespace zorvel
