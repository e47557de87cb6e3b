#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "render/Geometry.h"

namespace zorvel {

// What a PNG's header says of it, read with libpng.
struct TPngHeader {
  TSize Size;
  bool Opaque = false;      // no alpha channel and no transparent colour
  bool Interlaced = false;  // its rows come in seven passes, not from the top
};

// Throws TError for data libpng cannot read the header of (`path` names it).
TPngHeader ReadPngHeader(const std::vector<uint8_t>& bytes, const std::string& path);

// Where row `row` goes, as blue, green, red bytes of the picture's width; null reads the
// row to nowhere, only checking it.
using TPngRowPlace = std::function<uint8_t*(int row)>;
using TPngRowDone = std::function<void(int row)>;

// Decodes an opaque, non-interlaced PNG from the top, one row at a time, each written
// where `place` says and announced to `done`; the file's end is read too, so damage
// anywhere shows. Throws TError for a damaged or truncated file.
void DecodePngRows(const std::vector<uint8_t>& bytes, const std::string& path, const TPngRowPlace& place,
                   const TPngRowDone& done);

}  // namespace zorvel
