#pragma once
#include <sys/types.h>

#include <cstddef>
#include <string>

#include "desktop/ByteSink.h"

namespace zorvel {

// Writes the content to a temporary file beside `path` as it is produced, flushes it to
// the disk and renames it over `path`, so that a full disk or a crash part-way leaves the
// previous file whole. The temporary is removed on failure, also when the content throws
// (the exception then goes on). Returns 0, or the errno of the step that failed.
int WriteFileAtomically(const std::string& path, mode_t mode, const TFileContent& content);

// The same for bytes already in memory.
int WriteFileAtomically(const std::string& path, const void* data, size_t size, mode_t mode);

}  // namespace zorvel
