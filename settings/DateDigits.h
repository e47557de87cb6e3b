#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace zorvel {

// The pieces every reader of a short date shares.

// At most `maxDigits` digits at `pos`, which moves past them; how many were read goes to
// `digits`. Nothing when there is no digit at `pos`.
std::optional<int> ReadDigits(std::string_view text, size_t& pos, size_t maxDigits, size_t& digits);

// A year of two digits as the nearest year within 50 years of the pivot, like 07 read in 2026.
int WidenYear(int year, int pivotYear);

}  // namespace zorvel
