#include "platform/win32/picture/Win32PictureWic.h"

#include <wincodec.h>

#include <algorithm>

#include "desktop/PictureHeader.h"
#include "platform/win32/desktop/Win32DesktopCom.h"
#include "platform/win32/desktop/Win32DesktopErrors.h"
#include "platform/win32/picture/Win32PictureWicTransform.h"
#include "platform/win32/system/Win32Api.h"
#include "render/Error.h"

namespace zorvel {
namespace {

void Check(HRESULT result, const std::string& what) {
  if (FAILED(result)) throw TError(what + " " + ComErrorText(result));
}

TRect Intersection(const TRect& a, const TRect& b) {
  return TRect{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
               std::min(a.Bottom, b.Bottom)};
}

bool IsEmpty(const TRect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

// Pixels in premultiplied BGRA, rows top-down, Width * 4 bytes apart.
struct TPixels {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Bytes;
};

// Lays premultiplied pixels over the 24-bit raster: transparent parts leave what is
// there, opaque ones replace it.
void Composite(const TRaster& raster, const TPixels& pixels, TPoint from, const TRect& to) {
  for (int y = to.Top; y < to.Bottom; ++y) {
    const uint8_t* source =
        pixels.Bytes.data() + (static_cast<size_t>(from.Y + y - to.Top) * pixels.Width + from.X) * 4;
    uint8_t* target = raster.PixelAt(to.Left, y);
    for (int x = to.Left; x < to.Right; ++x, source += 4, target += 3) {
      const int keep = 255 - source[3];
      for (int c = 0; c < 3; ++c) target[c] = static_cast<uint8_t>(source[c] + (target[c] * keep + 127) / 255);
    }
  }
}

class TWicPicture : public IPicture {
 public:
  TWicPicture(const std::string& path, std::vector<uint8_t> bytes) : path_(path), bytes_(std::move(bytes)) {
    const std::string damaged = "Picture \"" + path + "\" is damaged or of a kind that cannot be read.";
    Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                           factory_.ReceiveVoid()),
          "Cannot start the Windows Imaging Component.");
    Check(factory_->CreateStream(stream_.Receive()), damaged);
    Check(stream_->InitializeFromMemory(bytes_.data(), static_cast<DWORD>(bytes_.size())), damaged);
    Check(factory_->CreateDecoderFromStream(stream_.Get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder_.Receive()),
          damaged);
    SelectLargestFrame(damaged);
  }

  int Width() const override { return width_; }
  int Height() const override { return height_; }

  void Draw(IBitmapDevice& target, const TRect& dest) override {
    const TRaster raster = target.Raster();
    const TRect visible = Intersection(dest, TRect{0, 0, raster.Width, raster.Height});
    if (IsEmpty(dest) || IsEmpty(visible)) return;
    const TSize size{dest.Right - dest.Left, dest.Bottom - dest.Top};
    // GDI may still hold drawing for these bits in its batch.
    GdiFlush();
    // A rendering no larger than the canvas is kept whole for the next call (tiling
    // draws the same size over and over); a larger one is decoded only where visible.
    if (static_cast<int64_t>(size.cx) * size.cy <= static_cast<int64_t>(raster.Width) * raster.Height) {
      if (!(cachedSize_ == size)) {
        cached_ = Render(size, TRect{0, 0, size.cx, size.cy});
        cachedSize_ = size;
      }
      Composite(raster, cached_, TPoint{visible.Left - dest.Left, visible.Top - dest.Top}, visible);
    } else {
      const TRect part{visible.Left - dest.Left, visible.Top - dest.Top, visible.Right - dest.Left,
                       visible.Bottom - dest.Top};
      Composite(raster, Render(size, part), TPoint{0, 0}, visible);
    }
  }

 private:
  // Icons hold one image per size; the largest looks best at any size it is drawn.
  void SelectLargestFrame(const std::string& damaged) {
    UINT count = 0;
    Check(decoder_->GetFrameCount(&count), damaged);
    if (count == 0) throw TError(damaged);
    uint64_t bestArea = 0;
    for (UINT index = 0; index < count; ++index) {
      TComPtr<IWICBitmapFrameDecode> frame;
      Check(decoder_->GetFrame(index, frame.Receive()), damaged);
      UINT width = 0;
      UINT height = 0;
      Check(frame->GetSize(&width, &height), damaged);
      CheckPictureSize(path_, width, height);
      const uint64_t area = static_cast<uint64_t>(width) * height;
      if (!frame_ || area > bestArea) {
        frame_ = std::move(frame);
        bestArea = area;
        width_ = static_cast<int>(width);
        height_ = static_cast<int>(height);
      }
    }
  }

  TError DrawError(HRESULT result) const {
    return TError("Cannot draw picture \"" + path_ + "\". " + ComErrorText(result));
  }

  void CheckDraw(HRESULT result) const {
    if (FAILED(result)) throw DrawError(result);
  }

  // The decoded picture at `size`, the part `part` of it.
  TPixels Render(TSize size, const TRect& part) {
    TComPtr<IWICBitmapSource> source = ReducedSource(size);
    TComPtr<IWICFormatConverter> converter;
    CheckDraw(factory_->CreateFormatConverter(converter.Receive()));
    CheckDraw(converter->Initialize(source.Get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                    WICBitmapPaletteTypeCustom));
    TComPtr<IWICBitmapSource> result;
    CheckDraw(converter->QueryInterface(IID_IWICBitmapSource, result.ReceiveVoid()));
    UINT width = 0;
    UINT height = 0;
    CheckDraw(result->GetSize(&width, &height));
    if (static_cast<int>(width) != size.cx || static_cast<int>(height) != size.cy) {
      TComPtr<IWICBitmapScaler> scaler;
      CheckDraw(factory_->CreateBitmapScaler(scaler.Receive()));
      CheckDraw(scaler->Initialize(result.Get(), static_cast<UINT>(size.cx), static_cast<UINT>(size.cy),
                                   WICBitmapInterpolationModeFant));
      CheckDraw(scaler->QueryInterface(IID_IWICBitmapSource, result.ReceiveVoid()));
    }
    TPixels pixels{part.Right - part.Left, part.Bottom - part.Top, {}};
    pixels.Bytes.resize(static_cast<size_t>(pixels.Width) * pixels.Height * 4);
    const WICRect rect{part.Left, part.Top, pixels.Width, pixels.Height};
    CheckDraw(result->CopyPixels(&rect, static_cast<UINT>(pixels.Width) * 4, static_cast<UINT>(pixels.Bytes.size()),
                                 pixels.Bytes.data()));
    return pixels;
  }

  // The frame itself, or, when it is to be drawn much smaller and its codec can scale
  // while decoding (JPEG can by 1/2, 1/4, 1/8), a copy decoded at the smallest such
  // scale that still has at least `size`'s pixels.
  TComPtr<IWICBitmapSource> ReducedSource(TSize size) {
    TComPtr<IWICBitmapSource> source;
    CheckDraw(frame_->QueryInterface(IID_IWICBitmapSource, source.ReceiveVoid()));
    TComPtr<IWICBitmapSourceTransform> transform;
    if (size.cx >= width_ || size.cy >= height_ ||
        FAILED(frame_->QueryInterface(__uuidof(IWICBitmapSourceTransform), transform.ReceiveVoid()))) {
      return source;
    }
    for (const int divisor : {8, 4, 2}) {
      UINT width = static_cast<UINT>((width_ + divisor - 1) / divisor);
      UINT height = static_cast<UINT>((height_ + divisor - 1) / divisor);
      if (static_cast<int>(width) < size.cx || static_cast<int>(height) < size.cy) continue;
      if (FAILED(transform->GetClosestSize(&width, &height))) break;
      if (static_cast<int>(width) < size.cx || static_cast<int>(height) < size.cy) continue;
      if (static_cast<int>(width) >= width_ && static_cast<int>(height) >= height_) break;
      return DecodeReduced(transform, width, height);
    }
    return source;
  }

  TComPtr<IWICBitmapSource> DecodeReduced(TComPtr<IWICBitmapSourceTransform>& transform, UINT width, UINT height) {
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
    CheckDraw(transform->GetClosestPixelFormat(&format));
    const UINT stride = (width * BitsPerPixel(format) + 31) / 32 * 4;
    std::vector<uint8_t> buffer(static_cast<size_t>(stride) * height);
    CheckDraw(transform->CopyPixels(nullptr, width, height, &format, WICBitmapTransformRotate0, stride,
                                    static_cast<UINT>(buffer.size()), buffer.data()));
    TComPtr<IWICBitmap> bitmap;
    CheckDraw(factory_->CreateBitmapFromMemory(width, height, format, stride, static_cast<UINT>(buffer.size()),
                                               buffer.data(), bitmap.Receive()));
    TComPtr<IWICBitmapSource> source;
    CheckDraw(bitmap->QueryInterface(IID_IWICBitmapSource, source.ReceiveVoid()));
    return source;
  }

  UINT BitsPerPixel(const WICPixelFormatGUID& format) {
    TComPtr<IWICComponentInfo> info;
    CheckDraw(factory_->CreateComponentInfo(format, info.Receive()));
    TComPtr<IWICPixelFormatInfo> formatInfo;
    CheckDraw(info->QueryInterface(IID_IWICPixelFormatInfo, formatInfo.ReceiveVoid()));
    UINT bits = 0;
    CheckDraw(formatInfo->GetBitsPerPixel(&bits));
    return bits;
  }

  // Declared first so that COM outlives every interface below.
  TComApartment com_;
  std::string path_;
  std::vector<uint8_t> bytes_;  // the stream reads from these for the picture's life
  TComPtr<IWICImagingFactory> factory_;
  TComPtr<IWICStream> stream_;
  TComPtr<IWICBitmapDecoder> decoder_;
  TComPtr<IWICBitmapFrameDecode> frame_;
  int width_ = 0;
  int height_ = 0;
  TSize cachedSize_;
  TPixels cached_;
};

}  // namespace

std::unique_ptr<IPicture> LoadWicPicture(const std::string& path, std::vector<uint8_t> bytes) {
  return std::make_unique<TWicPicture>(path, std::move(bytes));
}

}  // namespace zorvel
