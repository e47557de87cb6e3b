#pragma once
#include <cstdint>
#include <vector>

namespace zorvel {

// One image of an icon: a square of one opaque colour, at 32 bits per pixel.
struct TIconImage {
  int Size;
  uint8_t Blue, Green, Red;
};

// An icon file holding the images in the order given.
inline std::vector<uint8_t> IconBytes(const std::vector<TIconImage>& images) {
  std::vector<uint8_t> bytes;
  auto word = [&](uint32_t v) {
    bytes.push_back(static_cast<uint8_t>(v));
    bytes.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto dword = [&](uint32_t v) {
    word(v & 0xFFFF);
    word(v >> 16);
  };
  auto imageBytes = [](const TIconImage& i) {
    const uint32_t maskRow = (static_cast<uint32_t>(i.Size) + 31) / 32 * 4;
    return 40 + static_cast<uint32_t>(i.Size * i.Size) * 4 + maskRow * static_cast<uint32_t>(i.Size);
  };
  word(0);
  word(1);
  word(static_cast<uint32_t>(images.size()));
  uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
  for (const TIconImage& i : images) {
    bytes.push_back(static_cast<uint8_t>(i.Size == 256 ? 0 : i.Size));
    bytes.push_back(static_cast<uint8_t>(i.Size == 256 ? 0 : i.Size));
    word(0);  // no palette, reserved
    word(1);
    word(32);
    dword(imageBytes(i));
    dword(offset);
    offset += imageBytes(i);
  }
  for (const TIconImage& i : images) {
    for (uint32_t v : {40u, static_cast<uint32_t>(i.Size), static_cast<uint32_t>(i.Size) * 2}) dword(v);
    word(1);
    word(32);
    for (int n = 0; n < 6; ++n) dword(0);
    for (int p = 0; p < i.Size * i.Size; ++p) bytes.insert(bytes.end(), {i.Blue, i.Green, i.Red, 0xFF});
    bytes.insert(bytes.end(), imageBytes(i) - 40 - static_cast<uint32_t>(i.Size * i.Size) * 4, 0);  // AND mask
  }
  return bytes;
}

}  // namespace zorvel
