#pragma once
#include <memory>
#include <string>

#include "desktop/Picture.h"
#include "platform/linux/picture/QtPictureSource.h"

namespace zorvel {

// A PNG left where it is kept, its file or memory. Stretched, an opaque one is decoded a
// row at a time straight into the resampler, its bytes read a buffer's worth at a time,
// so a photo far larger than the screen costs a few rows and that buffer; any other
// (translucent, interlaced, drawn at its own size) is read and decoded whole by Qt at
// its first draw. Only the header is read when it is made (throws TError).
std::unique_ptr<IPicture> MakePngPicture(std::unique_ptr<IPictureSource> bytes, const std::string& path);

}  // namespace zorvel
