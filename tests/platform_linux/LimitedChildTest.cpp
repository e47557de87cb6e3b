#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "platform/linux/system/LimitedChild.h"

namespace zorvel {
namespace {

TEST(RunInLimitedChild, OutcomeOfTheWork) {
  struct TCase {
    const char* Name;
    std::function<bool()> Work;
    TChildLimits Limits;
    TChildOutcome Expected;
  } cases[] = {
      {"done", [] { return true; }, {}, TChildOutcome::Succeeded},
      {"failed", [] { return false; }, {}, TChildOutcome::Failed},
      {"threw", []() -> bool { throw 1; }, {}, TChildOutcome::Failed},
      {"killed", [] { return kill(getpid(), SIGKILL) == 0; }, {}, TChildOutcome::Failed},
      {"works on",
       []() -> bool {
         volatile unsigned long n = 0;
         for (;;) n = n + 1;
       },
       {1, 20'000},
       TChildOutcome::OutOfTime},
      {"waits on", [] { return pause() == 0; }, {10, 100}, TChildOutcome::OutOfTime},
  };
  for (const TCase& c : cases) EXPECT_EQ(RunInLimitedChild(c.Work, c.Limits), c.Expected) << c.Name;
}

// What the child writes to a file opened before it, the caller reads after it.
TEST(RunInLimitedChild, HandsItsResultBackThroughASharedFile) {
  FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(RunInLimitedChild([file] { return std::fputs("drawn", file) >= 0 && std::fflush(file) == 0; }),
            TChildOutcome::Succeeded);
  std::rewind(file);
  char text[8] = {};
  EXPECT_EQ(std::fread(text, 1, sizeof text - 1, file), 5u);
  EXPECT_STREQ(text, "drawn");
  std::fclose(file);
}

// A metafile's child must not go on drawing for a program that was killed. The test
// process takes the orphan in, as init would, so that it can wait for it.
TEST(RunInLimitedChild, TheChildEndsWithAKilledCaller) {
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t caller = fork();
  ASSERT_NE(caller, -1);
  if (caller == 0) {
    RunInLimitedChild(
        [&] {
          const pid_t me = getpid();
          return write(pipeFds[1], &me, sizeof me) == sizeof me && pause() == 0;
        },
        {30, 60'000});
    _exit(0);
  }
  pid_t child = 0;
  ASSERT_EQ(read(pipeFds[0], &child, sizeof child), static_cast<ssize_t>(sizeof child));
  close(pipeFds[0]);
  close(pipeFds[1]);
  kill(caller, SIGKILL);
  waitpid(caller, nullptr, 0);

  int status = 0;
  bool ended = false;
  for (int i = 0; i < 500 && !ended; ++i) {
    ended = waitpid(child, &status, WNOHANG) == child;
    if (!ended) usleep(10'000);
  }
  if (!ended) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  prctl(PR_SET_CHILD_SUBREAPER, 0);
  EXPECT_TRUE(ended) << "the child outlived its killed caller by 5 s";
}

}  // namespace
}  // namespace zorvel
