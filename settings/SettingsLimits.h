#pragma once
#include <climits>

namespace zorvel {

// What the window's controls can hold. A value read from the settings file is brought
// into it, so that the window and a refresh without a window draw and store the same.
struct TValueRange {
  int Min;
  int Max;
};

constexpr TValueRange kGapRange{-3, 30};
constexpr TValueRange kMarginRange{0, 1000};
constexpr TValueRange kTransparencyRange{0, 100};
// The position codes are taken as they stand.
constexpr TValueRange kAnyValue{INT_MIN, INT_MAX};

// Item counts of the radio groups and of the frame combo boxes.
constexpr int kOrientationItems = 2;
constexpr int kWeeksPerLineItems = 2;
constexpr int kDayNameFormItems = 3;
constexpr int kMonthNameFormItems = 2;
constexpr int kWeekStartItems = 2;
constexpr int kPictureArrangementItems = 3;
constexpr int kFrameKindItems = 4;

// A radio group's index: -1 (nothing selected) to its last item.
constexpr TValueRange ItemIndexRange(int itemCount) { return {-1, itemCount - 1}; }

}  // namespace zorvel
