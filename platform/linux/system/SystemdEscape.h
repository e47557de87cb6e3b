#pragma once
#include <string>

namespace zorvel {

// A path as `systemd-escape --path` writes it, for a unit name that carries a folder:
// the slashes between its parts become "-", every byte but ASCII letters, digits, ":",
// "_" and a "." that does not lead becomes "\xNN"; the root is "-".
std::string SystemdEscapePath(const std::string& path);

}  // namespace zorvel
