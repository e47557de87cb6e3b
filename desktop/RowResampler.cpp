#include "desktop/RowResampler.h"

#include <algorithm>
#include <utility>

#include "render/RasterClip.h"

namespace zorvel {

namespace {

constexpr int kWeightShift = 14;
constexpr int32_t kOne = 1 << kWeightShift;
// Rows scaled along the width keep 8 bits of fraction: a weighted sum of two such rows
// stays within 32 bits (255 * 256 * kOne < 2^31).
constexpr int kColumnShift = kWeightShift - 8;
constexpr int kRowShift = 8 + kWeightShift;

int64_t RoundedDiv(int64_t value, int64_t divisor) { return (value + divisor / 2) / divisor; }

// Weights rounded to fixed point, corrected on the largest so that they sum to kOne,
// without the zero weights at either end (they would only make a row wait for another).
void AddTaps(std::vector<int64_t> weights, int64_t total, int32_t first, std::vector<int32_t>& firsts,
             std::vector<int32_t>& offsets, std::vector<int32_t>& out) {
  int64_t sum = 0;
  for (int64_t& weight : weights) sum += weight = RoundedDiv(weight * kOne, total);
  *std::max_element(weights.begin(), weights.end()) += kOne - sum;
  size_t begin = 0;
  size_t end = weights.size();
  while (weights[begin] == 0) ++begin;
  while (weights[end - 1] == 0) --end;
  firsts.push_back(first + static_cast<int32_t>(begin));
  out.insert(out.end(), weights.begin() + static_cast<ptrdiff_t>(begin), weights.begin() + static_cast<ptrdiff_t>(end));
  offsets.push_back(static_cast<int32_t>(out.size()));
}

}  // namespace

TRowResampler::TTaps TRowResampler::MakeTaps(int64_t source, int64_t dest, int64_t from, int64_t to) {
  TTaps taps;
  taps.Offset.push_back(0);
  for (int64_t i = from; i < to; ++i) {
    if (source >= dest) {
      // Output pixel i covers [i * source, (i + 1) * source) and source pixel j covers
      // [j * dest, (j + 1) * dest), both in units of 1 / dest of a source pixel.
      const int64_t start = i * source;
      const int64_t end = start + source;
      const int64_t first = start / dest;
      std::vector<int64_t> overlaps;
      for (int64_t j = first; j * dest < end; ++j)
        overlaps.push_back(std::min((j + 1) * dest, end) - std::max(j * dest, start));
      AddTaps(std::move(overlaps), source, static_cast<int32_t>(first), taps.First, taps.Offset, taps.Weights);
    } else {
      // The output pixel's centre in source pixels is ((2i + 1) * source - dest) / (2 dest);
      // beyond the outer centres the edge pixel holds.
      const int64_t position = (2 * i + 1) * source - dest;
      const int64_t unit = 2 * dest;
      const int64_t below = position <= 0 ? 0 : std::min(position / unit, source - 1);
      const int64_t fraction = position <= 0 || below == source - 1 ? 0 : position % unit;
      AddTaps({unit - fraction, fraction}, unit, static_cast<int32_t>(below), taps.First, taps.Offset, taps.Weights);
    }
  }
  return taps;
}

TRowResampler::TRowResampler(const TRaster& raster, TSize source, const TRect& dest) : raster_(raster) {
  const TRect visible = ClipToRaster(raster, dest);
  const int64_t destWidth = int64_t{dest.Right} - dest.Left;
  const int64_t destHeight = int64_t{dest.Bottom} - dest.Top;
  if (source.cx <= 0 || source.cy <= 0 || visible.Right <= visible.Left || visible.Bottom <= visible.Top) return;
  left_ = visible.Left;
  top_ = visible.Top;
  width_ = visible.Right - visible.Left;
  columns_ = MakeTaps(source.cx, destWidth, visible.Left - int64_t{dest.Left}, visible.Right - int64_t{dest.Left});
  columns_.Equalize(source.cx);
  rows_ = MakeTaps(source.cy, destHeight, visible.Top - int64_t{dest.Top}, visible.Bottom - int64_t{dest.Top});
  rowsShrink_ = source.cy >= destHeight;
  firstSourceRow_ = rows_.First.front();
  endSourceRow_ = rows_.Last(rows_.First.size() - 1) + 1;
  nextSourceRow_ = firstSourceRow_;
  sourceBegin_ = static_cast<size_t>(columns_.First.front()) * 3;
  sourceEnd_ = static_cast<size_t>(columns_.Last(columns_.First.size() - 1) + 1) * 3;
  const size_t output = static_cast<size_t>(width_) * 3;
  // Shrinking sums whole source rows first: fewer output rows than source rows then
  // pass through the columns' taps.
  const size_t line = rowsShrink_ ? static_cast<size_t>(source.cx) * 3 : output;
  lines_[0].assign(line, 0);
  lines_[1].assign(line, 0);
  if (rowsShrink_) scratch_.assign(line, 0);
  scaled_.assign(output, 0);
}

void TRowResampler::PushRow(const uint8_t* bgr) {
  if (nextSourceRow_ >= endSourceRow_) return;
  const int row = nextSourceRow_++;
  if (rowsShrink_) {
    AccumulateRow(bgr, row);
  } else {
    InterpolateRows(bgr, row);
  }
}

namespace {

// The same number of taps for every pixel: a loop of fixed length the compiler unrolls.
// Samples are a source row's bytes or sums of them; the result keeps `kShift` bits less.
template <int kTaps, int kShift, typename TSample>
void ResampleColumnsBy(const TSample* bgr, const int32_t* first, const int32_t* weight, int width, int32_t* out) {
  constexpr int32_t half = kShift > 0 ? 1 << (kShift - 1) : 0;
  for (int x = 0; x < width; ++x, out += 3, weight += kTaps) {
    const TSample* pixel = bgr + static_cast<ptrdiff_t>(first[x]) * 3;
    int32_t blue = half;
    int32_t green = half;
    int32_t red = half;
    for (int k = 0; k < kTaps; ++k) {
      blue += weight[k] * pixel[3 * k];
      green += weight[k] * pixel[3 * k + 1];
      red += weight[k] * pixel[3 * k + 2];
    }
    out[0] = blue >> kShift;
    out[1] = green >> kShift;
    out[2] = red >> kShift;
  }
}

}  // namespace

// Widens every pixel's taps to the most any has, with zero weights, keeping them on the
// source; shrinking by under two (as every photo decoded at a matching scale is) needs three.
void TRowResampler::TTaps::Equalize(int32_t source) {
  int most = 0;
  for (size_t i = 0; i < First.size(); ++i) most = std::max(most, Count(i));
  TTaps equal;
  equal.Offset.push_back(0);
  for (size_t i = 0; i < First.size(); ++i) {
    const int32_t first = std::min(First[i], source - most);
    const int32_t before = First[i] - first;
    equal.First.push_back(first);
    equal.Weights.insert(equal.Weights.end(), before, 0);
    equal.Weights.insert(equal.Weights.end(), WeightsOf(i), WeightsOf(i) + Count(i));
    equal.Weights.insert(equal.Weights.end(), most - Count(i) - before, 0);
    equal.Offset.push_back(static_cast<int32_t>(equal.Weights.size()));
  }
  *this = std::move(equal);
}

template <typename TSample, int kShift>
void TRowResampler::ResampleColumns(const TSample* bgr, int32_t* out) const {
  const int32_t* first = columns_.First.data();
  const int32_t* weight = columns_.Weights.data();
  switch (columns_.Count(0)) {
    case 1:
      return ResampleColumnsBy<1, kShift>(bgr, first, weight, width_, out);
    case 2:
      return ResampleColumnsBy<2, kShift>(bgr, first, weight, width_, out);
    case 3:
      return ResampleColumnsBy<3, kShift>(bgr, first, weight, width_, out);
    case 4:
      return ResampleColumnsBy<4, kShift>(bgr, first, weight, width_, out);
    default:
      break;
  }
  constexpr int32_t half = kShift > 0 ? 1 << (kShift - 1) : 0;
  for (int x = 0; x < width_; ++x, out += 3) {
    const TSample* pixel = bgr + static_cast<ptrdiff_t>(first[x]) * 3;
    const int32_t* weights = columns_.WeightsOf(x);
    int32_t blue = half;
    int32_t green = half;
    int32_t red = half;
    for (int k = 0; k < columns_.Count(x); ++k, pixel += 3) {
      blue += weights[k] * pixel[0];
      green += weights[k] * pixel[1];
      red += weights[k] * pixel[2];
    }
    out[0] = blue >> kShift;
    out[1] = green >> kShift;
    out[2] = red >> kShift;
  }
}

// Shrinking, a source row lies within at most two output rows (each output row spans a
// source row or more), so two running sums serve, by the output row's parity. They run
// at the source's width, in plain whole-row loops; only a finished output row goes
// through the columns' taps.
void TRowResampler::AccumulateRow(const uint8_t* bgr, int row) {
  const int outputs = static_cast<int>(rows_.First.size());
  for (int output = nextOutput_; output < outputs && rows_.First[output] <= row; ++output) {
    // A weight is at most kOne: as 16 bits, byte times weight is one widening multiply.
    const auto weight = static_cast<int16_t>(rows_.WeightsOf(output)[row - rows_.First[output]]);
    int32_t* sums = lines_[output & 1].data();
    for (size_t k = sourceBegin_; k < sourceEnd_; ++k) sums[k] += weight * static_cast<int16_t>(bgr[k]);
    if (rows_.Last(output) != row) continue;
    // Down to 8 bits of fraction, so that the columns' weights keep within 32 bits.
    for (size_t k = sourceBegin_; k < sourceEnd_; ++k) {
      scratch_[k] = (sums[k] + (1 << (kColumnShift - 1))) >> kColumnShift;
      sums[k] = 0;
    }
    ResampleColumns<int32_t, 0>(scratch_.data(), scaled_.data());
    WriteRow(output, scaled_.data());
    nextOutput_ = output + 1;
  }
}

// Enlarging, an output row mixes at most two neighbouring source rows, and is written
// as soon as the lower one is in.
void TRowResampler::InterpolateRows(const uint8_t* bgr, int row) {
  std::swap(lines_[0], lines_[1]);
  const std::vector<int32_t>& upper = lines_[0];
  const std::vector<int32_t>& lower = lines_[1];
  ResampleColumns<uint8_t, kColumnShift>(bgr, lines_[1].data());
  const int outputs = static_cast<int>(rows_.First.size());
  for (; nextOutput_ < outputs && rows_.Last(nextOutput_) == row; ++nextOutput_) {
    const int32_t* weight = rows_.WeightsOf(nextOutput_);
    if (rows_.Count(nextOutput_) == 1) {
      for (size_t k = 0; k < lower.size(); ++k) scaled_[k] = lower[k] * kOne;
    } else {
      for (size_t k = 0; k < lower.size(); ++k) scaled_[k] = upper[k] * weight[0] + lower[k] * weight[1];
    }
    WriteRow(nextOutput_, scaled_.data());
  }
}

void TRowResampler::WriteRow(int output, const int32_t* sums) {
  uint8_t* pixel = raster_.PixelAt(left_, top_ + output);
  constexpr int32_t half = 1 << (kRowShift - 1);
  // Counted in a local: the bytes written could alias a member, which would then be read
  // again for every byte and keep the loop from being vectorised.
  const size_t count = static_cast<size_t>(width_) * 3;
  for (size_t k = 0; k < count; ++k) pixel[k] = static_cast<uint8_t>(std::min((sums[k] + half) >> kRowShift, 255));
}

}  // namespace zorvel
