#pragma once
#include <QImage>
#include <memory>

#include "desktop/Picture.h"

namespace zorvel {

// Draws `image` scaled into `dest` of a Qt bitmap device, with a smooth filter when the
// sizes differ; transparent parts leave what is underneath.
void DrawQImage(IBitmapDevice& target, const TRect& dest, const QImage& image);

// A picture decoded in full when loaded: bitmaps, icons, rendered metafiles.
std::unique_ptr<IPicture> MakeImagePicture(QImage image);

}  // namespace zorvel
