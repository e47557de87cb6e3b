#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "desktop/Picture.h"

namespace zorvel {

// Metafiles are played by GDI into the target's device context. An old Windows metafile
// (with or without the placeable header) is converted to an enhanced one when loaded.
// Both throw TError for data GDI does not take as a metafile.
std::unique_ptr<IPicture> LoadEnhancedMetafile(const std::string& path, const std::vector<uint8_t>& bytes);
std::unique_ptr<IPicture> LoadWindowsMetafile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace zorvel
