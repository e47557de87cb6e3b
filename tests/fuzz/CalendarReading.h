#pragma once
#include <string>

namespace zorvel {

// Reads the text as a source and marks January 2027 and February 2028 with it, as an off
// and as a work source. False when the text was refused with a TError.
bool ReadAndMarkCalendar(const std::string& text);

}  // namespace zorvel
