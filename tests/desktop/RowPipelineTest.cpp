#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "desktop/RowPipeline.h"
#include "tests/desktop/RowPipelineRows.h"

namespace zorvel {
namespace {

// Around one batch and several, and a last batch part-filled.
TEST(RowPipeline, EveryRowArrivesOnceInOrderAndWhole) {
  for (int count : {0, 1, 31, 32, 33, 100, 1001}) {
    SCOPED_TRACE(count);
    std::vector<std::vector<uint8_t>> seen;
    TRowPipeline pipeline(5, [&seen](const uint8_t* row) { seen.emplace_back(row, row + 5); });
    for (int i = 0; i < count; ++i) pipeline.Push(RowOf(i).data());
    pipeline.Finish();
    ASSERT_EQ(seen.size(), static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) ASSERT_EQ(seen[i], RowOf(i)) << i;
  }
}

// The consumer's failure reaches the maker at the end, and the maker is never kept
// waiting for batches that will not be consumed.
TEST(RowPipeline, AFailureOfTheConsumerIsThrownAtTheEnd) { ExpectTheConsumersFailureAtTheEnd(); }

// The maker failed halfway: the pipeline ends without its rows and without waiting.
TEST(RowPipeline, EndsWithoutFinishingWhenTheMakerGivesUp) {
  int consumed = 0;
  {
    TRowPipeline pipeline(5, [&consumed](const uint8_t*) { ++consumed; });
    for (int i = 0; i < 200; ++i) pipeline.Push(RowOf(i).data());
  }
  EXPECT_LT(consumed, 200);  // at least the rows of the batch being filled are dropped
}

}  // namespace
}  // namespace zorvel
