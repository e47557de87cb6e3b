#include <gtest/gtest.h>

#include "ui/PreviewPlace.h"

namespace zorvel {
namespace {

struct TFitCase {
  TSize Picture;
  TSize Area;
  TRect Expected;
};

// Sizes whose two scales differ, so that fitting by the wrong side, stretching or
// anchoring at a corner each give another rectangle.
const TFitCase kCases[] = {
    {{1024, 768}, {600, 300}, {100, 0, 500, 300}},  // the height limits: bands left and right
    {{1024, 768}, {400, 500}, {0, 100, 400, 400}},  // the width limits: bands above and below
    {{1280, 1024}, {512, 410}, {0, 0, 512, 410}},   // 409.6 rounds to the nearest pixel
    {{640, 400}, {1280, 800}, {0, 0, 1280, 800}},   // a smaller canvas grows to fill
    {{4000, 10}, {100, 100}, {0, 49, 100, 50}},     // never thinner than a pixel
    {{1024, 768}, {0, 300}, {}},
    {{0, 768}, {600, 300}, {}},
};

TEST(FitCentred, KeepsTheProportionsAndCentres) {
  for (const TFitCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.Picture.cx << "x" << c.Picture.cy << " in " << c.Area.cx << "x" << c.Area.cy);
    EXPECT_EQ(FitCentred(c.Picture, c.Area), c.Expected);
  }
}

}  // namespace
}  // namespace zorvel
