#pragma once
#include <memory>
#include <string>
#include <vector>

#include "desktop/Picture.h"

namespace zorvel {

// A JPEG, bitmap or icon decoded by the Windows Imaging Component from the file's bytes.
// Only the header is read here; pixels are decoded when drawn, at the drawn size, so a
// huge photograph stretched to the screen is decoded reduced where the codec can.
// Throws TError for data no codec reads and for an absurd size.
std::unique_ptr<IPicture> LoadWicPicture(const std::string& path, std::vector<uint8_t> bytes);

}  // namespace zorvel
