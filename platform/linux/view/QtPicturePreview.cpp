#include "platform/linux/view/QtPicturePreview.h"

#include "platform/linux/graphics/QtBitmapDevice.h"

namespace zorvel {

QImage PreviewImage(IPicture& picture, QSize size, const QColor& ground) {
  if (size.isEmpty()) return {};
  QtBitmapDevice device(size.width(), size.height());
  auto* image = static_cast<QImage*>(device.NativeHandle());
  image->fill(ground);
  picture.Draw(device, {0, 0, size.width(), size.height()});
  // The device's bytes end with it: keep a copy.
  return image->copy();
}

}  // namespace zorvel
