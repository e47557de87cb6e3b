#pragma once
#include <memory>
#include <string>

#include "render/BitmapDevice.h"
#include "render/Geometry.h"

namespace zorvel {

// A background picture chosen by the user: bitmap, icon, JPEG or metafile. Decoding may
// be deferred to drawing time, so that a picture far larger than the screen is decoded
// at a reduced scale when it is only drawn stretched.
class IPicture {
 public:
  virtual ~IPicture() = default;
  virtual int Width() const = 0;  // natural size in pixels
  virtual int Height() const = 0;
  // Draws the picture scaled into `dest` (its natural size when dest has that size)
  // with a smooth filter; whatever falls outside the bitmap is cut off, and transparent
  // parts leave what is underneath. The target is a bitmap of the same platform.
  virtual void Draw(IBitmapDevice& target, const TRect& dest) = 0;
  // Reads through whatever of the picture's data no load or draw has read yet, so that
  // damage anywhere in it shows now; throws TError as loading does. Cheap once done.
  virtual void Check() {}
  // Whether the picture paints every pixel of its place: no transparent parts.
  virtual bool Opaque() const { return false; }
};

class IPictureLoader {
 public:
  virtual ~IPictureLoader() = default;
  // Throws TError: "Unknown picture file extension (.%s)" for an extension it does not
  // know, a clear message for an unreadable, corrupt or absurdly large picture.
  virtual std::unique_ptr<IPicture> LoadPicture(const std::string& path) = 0;
  // As LoadPicture, but data that is decoded when drawn (a JPEG's) is left unread: damage
  // in it shows at the first draw that reads it, or at Check(). The saved picture at
  // start is loaded so, because the install that follows reads it anyway.
  virtual std::unique_ptr<IPicture> LoadPictureUnchecked(const std::string& path) { return LoadPicture(path); }
};

}  // namespace zorvel
