#pragma once
#include <string>

namespace zorvel {

// Whether a source's location is an address (http, https or webcal) rather than a file.
bool IsCalendarAddress(const std::string& location);
// The address fetched for a location: webcal means https; the scheme is matched in any case.
std::string FetchAddress(const std::string& location);

// The files in the data folder that keep a subscription's last good copy and the
// validators it came with. Named by a hash of the address, never by the address itself,
// which could make a path of anything.
struct TKeptCopyNames {
  std::string Text;        // "calendar-<16 hex digits>.ics"
  std::string Validators;  // "calendar-<16 hex digits>.txt"
};
TKeptCopyNames KeptCopyNames(const std::string& address);

// What comes with a kept copy: its validators, and when it was read.
struct TKeptValidators {
  std::string ETag;
  std::string LastModified;
  std::string LastRead;
  friend bool operator==(const TKeptValidators&, const TKeptValidators&) = default;
};
// Three lines, CR LF; a line break inside a value is dropped.
std::string WriteKeptValidators(const TKeptValidators& validators);
TKeptValidators ReadKeptValidators(const std::string& text);

}  // namespace zorvel
