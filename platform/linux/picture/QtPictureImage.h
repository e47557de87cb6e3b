#pragma once
#include <QImage>
#include <cstdint>
#include <memory>
#include <vector>

#include "desktop/Picture.h"

namespace zorvel {

// Draws `image` scaled into `dest` of a Qt bitmap device, with a smooth filter when the
// sizes differ; transparent parts leave what is underneath.
void DrawQImage(IBitmapDevice& target, const TRect& dest, const QImage& image);

// The picture in `bytes` read by Qt as `format` alone, whatever the content claims; of an
// animation or a many-paged file only the first image, of an icon the image numbered
// `image` (in the directory's order). Throws TError `invalid` for data it cannot read.
QImage ReadWithQt(const std::vector<uint8_t>& bytes, const char* format, const char* invalid, int image = 0);

// A picture decoded in full when loaded: bitmaps, icons, rendered metafiles.
std::unique_ptr<IPicture> MakeImagePicture(QImage image);

}  // namespace zorvel
