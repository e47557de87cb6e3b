#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <thread>
#include <vector>

#include "desktop/RowPipeline.h"
#include "tests/desktop/RowPipelineRows.h"

namespace {

std::atomic<bool> refuseThreads{false};

}  // namespace

// Threads refused as a process limit or a cgroup's pids.max refuses them, when asked;
// this test program's definition comes before the C library's.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                              void* argument) {
  if (refuseThreads) return EAGAIN;
  using TCreate = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
  static const auto create = reinterpret_cast<TCreate>(dlsym(RTLD_NEXT, "pthread_create"));
  return create(thread, attributes, start, argument);
}

namespace zorvel {
namespace {

struct TNoThreads {
  TNoThreads() { refuseThreads = true; }
  ~TNoThreads() { refuseThreads = false; }
};

// A machine out of threads still gets its picture: the maker's thread resamples too.
TEST(RowPipelineWithoutThreads, TheMakersThreadConsumesEveryRowInOrder) {
  TNoThreads noThreads;
  std::vector<std::vector<uint8_t>> seen;
  std::vector<std::thread::id> consumers;
  TRowPipeline pipeline(5, [&](const uint8_t* row) {
    seen.emplace_back(row, row + 5);
    consumers.push_back(std::this_thread::get_id());
  });
  for (int i = 0; i < 100; ++i) pipeline.Push(RowOf(i).data());
  pipeline.Finish();
  ASSERT_EQ(seen.size(), 100u);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(seen[i], RowOf(i)) << i;
  EXPECT_THAT(consumers, testing::Each(std::this_thread::get_id()));
}

TEST(RowPipelineWithoutThreads, AFailureOfTheConsumerIsThrownAtTheEnd) {
  TNoThreads noThreads;
  ExpectTheConsumersFailureAtTheEnd();
}

}  // namespace
}  // namespace zorvel
