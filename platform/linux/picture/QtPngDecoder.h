#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/linux/picture/QtPictureSource.h"
#include "render/Geometry.h"

namespace zorvel {

// What a PNG's header says of it, read with libpng.
struct TPngHeader {
  TSize Size;
  bool Opaque = false;      // no alpha channel and no transparent colour
  bool Interlaced = false;  // its rows come in seven passes, not from the top
  bool operator==(const TPngHeader&) const = default;
};

// Throws TError for data libpng cannot read the header of (`path` names it). Like the
// decoding, it reads the source a buffer's worth at a time from its start.
TPngHeader ReadPngHeader(const IPictureSource& bytes, const std::string& path);

// Where row `row` goes, as blue, green, red bytes of the picture's width; null reads the
// row to nowhere, only checking it.
using TPngRowPlace = std::function<uint8_t*(int row)>;
using TPngRowDone = std::function<void(int row)>;

// Decodes an opaque, non-interlaced PNG whose header read `expected` from the top, one
// row at a time, each written where `place` says and announced to `done`; the file's
// end is read too, so damage anywhere shows. Throws TError for a damaged or truncated
// file, or one whose header no longer reads `expected`.
void DecodePngRows(const IPictureSource& bytes, const std::string& path, const TPngHeader& expected,
                   const TPngRowPlace& place, const TPngRowDone& done);

}  // namespace zorvel
