#pragma once
#include "desktop/Picture.h"

namespace zorvel {

// Pictures by their file extension: JPEG, bitmap and icon through the Windows Imaging
// Component, enhanced and old metafiles through GDI.
class Win32PictureLoader : public IPictureLoader {
 public:
  std::unique_ptr<IPicture> LoadPicture(const std::string& path) override;
};

}  // namespace zorvel
