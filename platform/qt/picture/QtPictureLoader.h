#pragma once
#include "desktop/Picture.h"

namespace zorvel {

// Pictures by their file extension: JPEG through libjpeg, bitmaps and icons through Qt,
// old metafiles through libwmf.
class QtPictureLoader : public IPictureLoader {
 public:
  std::unique_ptr<IPicture> LoadPicture(const std::string& path) override;
};

}  // namespace zorvel
