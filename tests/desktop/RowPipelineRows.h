// What the row pipeline's tests share, with threads and without.
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/Error.h"
#include "desktop/RowPipeline.h"

namespace zorvel {

// Rows of five bytes, each telling its index, so that a lost, doubled or reordered row
// or a byte from the wrong one shows.
inline std::vector<uint8_t> RowOf(int index) {
  return {static_cast<uint8_t>(index), static_cast<uint8_t>(index >> 8), 7, static_cast<uint8_t>(255 - index), 9};
}

// The consumer fails on its 40th row of 500: the failure reaches the maker at the end,
// and no row after it is consumed.
inline void ExpectTheConsumersFailureAtTheEnd() {
  int consumed = 0;
  TRowPipeline pipeline(5, [&consumed](const uint8_t*) {
    if (++consumed == 40) throw TError("The row cannot be resampled");
  });
  for (int i = 0; i < 500; ++i) pipeline.Push(RowOf(i).data());
  EXPECT_THAT([&] { pipeline.Finish(); }, testing::ThrowsMessage<TError>("The row cannot be resampled"));
  EXPECT_EQ(consumed, 40);
}

}  // namespace zorvel
