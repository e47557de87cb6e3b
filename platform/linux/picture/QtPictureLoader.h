#pragma once
#include <cstdint>
#include <vector>

#include "desktop/Picture.h"
#include "desktop/PictureKind.h"

namespace zorvel {

// Pictures by their file extension: JPEG through libjpeg; PNG through libpng, read from
// its file as it is decoded when it can be streamed; bitmaps, icons, other PNGs, GIF, WebP
// and TIFF through Qt's image readers (WebP and TIFF from Qt's image-format plugins);
// old metafiles through libwmf, enhanced ones through libemf2svg and Qt SVG.
class QtPictureLoader : public IPictureLoader {
 public:
  std::unique_ptr<IPicture> LoadPicture(const std::string& path) override;
  std::unique_ptr<IPicture> LoadPictureUnchecked(const std::string& path) override;
};

// The picture in `bytes`, read as `kind` whatever the content claims; `path` names it in
// messages. Throws TError as LoadPicture does, except that a JPEG's or a PNG's data is
// read only when it is drawn or checked.
std::unique_ptr<IPicture> DecodePicture(const std::string& path, TPictureKind kind, std::vector<uint8_t> bytes);

}  // namespace zorvel
