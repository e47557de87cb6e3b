#pragma once
#include <string>

#include "desktop/PictureBytes.h"

namespace zorvel {

// The signatures of the kinds most pictures are saved in today, and the sizes their
// headers claim, checked with CheckPictureSize before any codec allocates for them.
bool IsPng(const TBytes& b);
bool IsGif(const TBytes& b);
bool IsWebP(const TBytes& b);
bool IsTiff(const TBytes& b);

void CheckPngSize(const std::string& path, const TBytes& b);
// The logical screen, which every frame is drawn on, and the frames' pixels together:
// only the first frame is shown, but some decoders (Wine's) read every frame whole when
// they open the file, so a long animation of large frames costs its every frame.
void CheckGifSize(const std::string& path, const TBytes& b);
// The canvas of an extended file, else the one frame's size.
void CheckWebPSize(const std::string& path, const TBytes& b);
// The first directory's size, and its arrays: a strip or tile table (or any other)
// claiming more entries than the file has bytes is damage, and a decoder would
// allocate for every entry before reading one.
void CheckTiffDirectory(const std::string& path, const TBytes& b);

}  // namespace zorvel
