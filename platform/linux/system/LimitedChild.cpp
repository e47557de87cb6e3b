#include "platform/linux/system/LimitedChild.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace zorvel {

namespace {

[[noreturn]] void RunChild(const std::function<bool()>& work, int cpuSeconds, pid_t parent) {
  // A child left working for a parent that was killed would hold its memory and a core
  // for nobody: it goes with the parent. A parent gone before this took hold has made the
  // child init's already.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(1);
  // Past the soft limit the kernel sends SIGXCPU, which ends the child.
  const rlimit cpu{static_cast<rlim_t>(cpuSeconds), static_cast<rlim_t>(cpuSeconds) + 1};
  setrlimit(RLIMIT_CPU, &cpu);
  bool succeeded = false;
  try {
    succeeded = work();
  } catch (...) {
  }
  _exit(succeeded ? 0 : 1);
}

// The child's status, or nothing while it still runs (or it cannot be waited for).
bool Reap(pid_t child, int& status, bool block) {
  for (;;) {
    const pid_t got = waitpid(child, &status, block ? 0 : WNOHANG);
    if (got == child) return true;
    if (got == -1 && errno == EINTR) continue;
    if (got == -1) {
      status = -1;
      return true;
    }
    return false;
  }
}

}  // namespace

TChildOutcome RunInLimitedChild(const std::function<bool()>& work, const TChildLimits& limits) {
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child == -1) return TChildOutcome::Failed;
  if (child == 0) RunChild(work, limits.CpuSeconds, parent);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limits.WallMilliseconds);
  int status = 0;
  while (!Reap(child, status, false)) {
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(child, SIGKILL);
      Reap(child, status, true);
      return TChildOutcome::OutOfTime;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU) return TChildOutcome::OutOfTime;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? TChildOutcome::Succeeded : TChildOutcome::Failed;
}

}  // namespace zorvel
