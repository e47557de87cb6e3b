#pragma once
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace zorvel {

// Writes the bytes to a temporary file beside `path`, flushes it to the disk and renames
// it over `path`, so that a full disk or a crash part-way leaves the previous file whole.
// The temporary is removed on failure. Returns 0, or the errno of the step that failed.
int WriteFileAtomically(const std::string& path, const void* data, size_t size, mode_t mode);

}  // namespace zorvel
