#pragma once
#include <string>

namespace zorvel {

enum class TPictureKind { Jpeg, Bitmap, Icon, EnhancedMetafile, Metafile, Png, Gif, WebP, Tiff };

// The kind a picture file's extension names, in any letter case. Throws TError
// "Unknown picture file extension (.<ext>)" with the extension as the path spells it.
TPictureKind PictureKindOf(const std::string& path);

}  // namespace zorvel
