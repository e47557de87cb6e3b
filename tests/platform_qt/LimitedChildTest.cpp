/*
 * Runs small pieces of work in a child process under limits and checks how each ending is
 * reported, then checks that a file opened beforehand carries a result back.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>

#include "platform/qt/system/LimitedChild.h"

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
         // The volatile counter keeps the compiler from dropping the endless loop, so this child
         // stays busy until a limit ends it, while the next case merely sleeps.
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
  // Flushing belongs to the work itself, since buffered text would otherwise sit in the child's
  // own memory.
  ASSERT_EQ(RunInLimitedChild([file] { return std::fputs("drawn", file) >= 0 && std::fflush(file) == 0; }),
            TChildOutcome::Succeeded);
  // Parent and child share one file offset, which the child's write has moved past the text.
  std::rewind(file);
  char text[8] = {};
  EXPECT_EQ(std::fread(text, 1, sizeof text - 1, file), 5u);
  EXPECT_STREQ(text, "drawn");
  std::fclose(file);
}

}  // namespace
}  // namespace zorvel
