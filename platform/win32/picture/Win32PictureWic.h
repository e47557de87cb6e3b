#pragma once
#include <memory>
#include <string>
#include <vector>

#include "desktop/Picture.h"
#include "desktop/PictureKind.h"

namespace zorvel {

// A JPEG, bitmap, icon, PNG, GIF, TIFF or WebP decoded by the Windows Imaging Component
// from the file's bytes (a WebP only where the system has its codec; elsewhere the
// TError names the missing codec).
// Only the header is read here; pixels are decoded when drawn, at the drawn size, so a
// huge photograph stretched to the screen is decoded reduced where the codec can.
// Throws TError for data no codec reads and for an absurd size.
std::unique_ptr<IPicture> LoadWicPicture(const std::string& path, TPictureKind kind, std::vector<uint8_t> bytes);

}  // namespace zorvel
