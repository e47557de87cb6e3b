#pragma once
#include <QColor>
#include <QImage>
#include <QSize>

#include "desktop/Picture.h"

namespace zorvel {

// The picture drawn stretched over `size` device pixels, proportions not kept, on
// `ground` where it is transparent: the preview of a chosen background picture.
QImage PreviewImage(IPicture& picture, QSize size, const QColor& ground);

}  // namespace zorvel
