#pragma once
#include <string>

namespace zorvel {

constexpr int kBenchEvents = 1000;

// A subscription of kBenchEvents events as a busy shared calendar has them, for a month of
// `year`: weekly series begun in the twelve years before it in five zones, a third ended by
// an UNTIL in the next year, a sixth by a COUNT, each with an EXDATE; every tenth a single
// event instead.
std::string BenchSubscription(int year);

}  // namespace zorvel
