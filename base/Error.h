#pragma once
#include <stdexcept>
#include <string>

namespace zorvel {

// Every failure the user is told about is one of these; its message is system text and
// goes into the error box as it stands (the box adds the closing full stop).
class TError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zorvel
