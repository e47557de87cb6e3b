#pragma once
#include <string>

namespace zorvel {

// Reads the text as a source and marks January 2027 and February 2028 with it, as an off
// and as a work source; as an events source, its event days of January 2027 and the agenda
// of the twelve months from 10 January 2027. False when the text was refused with a TError.
bool ReadAndMarkCalendar(const std::string& text);

}  // namespace zorvel
