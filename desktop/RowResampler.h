#pragma once
#include <cstdint>
#include <vector>

#include "render/Geometry.h"
#include "render/Raster.h"

namespace zorvel {

// Scales a picture into a rectangle of a raster while its rows arrive from the top, one
// at a time, holding only a few rows of the output's width: a photo stretched over the
// screen is never held whole, neither as source nor as a scaled copy. Shrinking averages
// the area each output pixel covers (source pixels count by the part of them it covers),
// so fine detail turns into its mean colour instead of shimmering; enlarging interpolates
// bilinearly between pixel centres. Each axis goes its own way, so one may shrink while
// the other enlarges. Source rows are 24-bit blue, green, red, as the raster's.
class TRowResampler {
 public:
  // The part of `dest` outside the raster is cut off and costs nothing.
  TRowResampler(const TRaster& raster, TSize source, const TRect& dest);

  // The source rows that reach the visible part: pushing starts at FirstSourceRow, and
  // once row EndSourceRow - 1 is in, the picture is complete. Equal when nothing shows.
  int FirstSourceRow() const { return firstSourceRow_; }
  int EndSourceRow() const { return endSourceRow_; }

  // The next source row (`source.cx` pixels), in order from FirstSourceRow.
  void PushRow(const uint8_t* bgr);

 private:
  // Which source pixels make one output pixel along an axis, with weights in fixed
  // point that add up to exactly kOne, so that a flat colour stays exactly flat.
  struct TTaps {
    std::vector<int32_t> First;   // per output pixel: its first source pixel
    std::vector<int32_t> Offset;  // per output pixel, and one more: where its weights start
    std::vector<int32_t> Weights;
    int Count(size_t output) const { return Offset[output + 1] - Offset[output]; }
    int Last(size_t output) const { return First[output] + Count(output) - 1; }
    const int32_t* WeightsOf(size_t output) const { return Weights.data() + Offset[output]; }
    void Equalize(int32_t source);
  };

  static TTaps MakeTaps(int64_t source, int64_t dest, int64_t from, int64_t to);
  template <typename TSample, int kShift>
  void ResampleColumns(const TSample* bgr, int32_t* out) const;
  void AccumulateRow(const uint8_t* bgr, int row);
  void InterpolateRows(const uint8_t* bgr, int row);
  void WriteRow(int output, const int32_t* sums);

  TRaster raster_;
  int left_ = 0;  // first visible raster column and row
  int top_ = 0;
  int width_ = 0;  // visible output columns
  TTaps columns_;
  TTaps rows_;
  bool rowsShrink_ = false;
  int firstSourceRow_ = 0;
  int endSourceRow_ = 0;
  int nextSourceRow_ = 0;
  int nextOutput_ = 0;
  // The source columns the visible part reads, as offsets into a row's values.
  size_t sourceBegin_ = 0;
  size_t sourceEnd_ = 0;
  // Shrinking: the sums of the (at most two) output rows a source row adds to, still at
  // the source's width. Enlarging: the previous and the current source row, scaled to
  // the output's width.
  std::vector<int32_t> lines_[2];
  std::vector<int32_t> scratch_;  // shrinking: a finished row's sums, cut to 8 bits of fraction
  std::vector<int32_t> scaled_;   // the output row before it is rounded into the raster
};

}  // namespace zorvel
