#pragma once
#include <string>

namespace zorvel {

// Whether a program listens on the Unix socket at this path: a socket file left behind
// by one that has ended refuses the connection.
bool UnixSocketAnswers(const std::string& path);

}  // namespace zorvel
