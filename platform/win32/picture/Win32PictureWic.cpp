#include "platform/win32/picture/Win32PictureWic.h"

#include <wincodec.h>

#include "base/Error.h"
#include "desktop/AlphaBlend.h"
#include "desktop/PictureHeader.h"
#include "platform/win32/picture/Win32PictureWicTransform.h"
#include "platform/win32/system/Win32Api.h"
#include "platform/win32/system/Win32Com.h"
#include "platform/win32/system/Win32ErrorText.h"
#include "render/RasterClip.h"

namespace zorvel {
namespace {

void CheckResult(HRESULT result, const std::string& what) {
  if (FAILED(result)) throw TError(what + " " + ComErrorText(result));
}

TError MissingWebPCodec(const std::string& path) {
  return TError("The WebP picture \"" + path +
                "\" cannot be read: this system has no WebP codec for the Windows Imaging Component "
                "(Microsoft's \"WebP Image Extensions\" add it)");
}

bool IsEmpty(const TRect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

// Pixels in premultiplied BGRA, rows top-down, Width * 4 bytes apart.
struct TPixels {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Bytes;
};

class TWicPicture : public IPicture {
 public:
  TWicPicture(const std::string& path, TPictureKind kind, std::vector<uint8_t> bytes)
      : path_(path), bytes_(std::move(bytes)) {
    const std::string damaged = "Picture \"" + path + "\" is damaged or of a kind that cannot be read.";
    CheckResult(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                 factory_.ReceiveVoid()),
                "Cannot start the Windows Imaging Component.");
    CheckResult(factory_->CreateStream(stream_.Receive()), damaged);
    CheckResult(stream_->InitializeFromMemory(bytes_.data(), static_cast<DWORD>(bytes_.size())), damaged);
    const HRESULT created =
        factory_->CreateDecoderFromStream(stream_.Get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder_.Receive());
    // Windows reads WebP only once its codec is installed; the header has already shown
    // that the file is one.
    if (created == WINCODEC_ERR_COMPONENTNOTFOUND && kind == TPictureKind::WebP) throw MissingWebPCodec(path);
    CheckResult(created, damaged);
    SelectFrame(damaged);
  }

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  bool Opaque() const override { return opaque_; }

  void Draw(IBitmapDevice& target, const TRect& dest) override {
    const TRaster raster = target.Raster();
    const TRect visible = ClipToRaster(raster, dest);
    if (IsEmpty(dest) || IsEmpty(visible)) return;
    const TSize size{dest.Right - dest.Left, dest.Bottom - dest.Top};
    // GDI may still hold drawing for these bits in its batch.
    GdiFlush();
    const TPoint from{visible.Left - dest.Left, visible.Top - dest.Top};
    if (opaque_) return CopyOpaque(raster, size, from, visible);
    // Only the visible part is decoded: a picture is drawn once per install, tiles too.
    const TRect part{from.X, from.Y, from.X + visible.Right - visible.Left, from.Y + visible.Bottom - visible.Top};
    const TPixels pixels = Render(size, part);
    BlendPremultiplied(raster, pixels.Bytes.data(), pixels.Width * 4, TPoint{0, 0}, visible);
  }

 private:
  // Formats without alpha: such a picture replaces what is under it, so the codec can
  // write straight into the bitmap.
  static bool IsOpaqueFormat(const WICPixelFormatGUID& format) {
    for (const GUID& opaque :
         {GUID_WICPixelFormat24bppBGR, GUID_WICPixelFormat24bppRGB, GUID_WICPixelFormat32bppBGR,
          GUID_WICPixelFormat8bppGray, GUID_WICPixelFormat16bppBGR555, GUID_WICPixelFormat16bppBGR565})
      if (IsEqualGUID(format, opaque)) return true;
    return false;
  }

  // Icons hold one image per size; the largest looks best at any size it is drawn, and
  // of two that large the one of more colours. The icon's directory tells which, in the
  // order the codec numbers its frames. Other pictures show their first frame: a GIF's
  // first, a TIFF's first page.
  void SelectFrame(const std::string& damaged) {
    UINT count = 0;
    CheckResult(decoder_->GetFrameCount(&count), damaged);
    const int icon = LargestIconImage(bytes_);
    const UINT index = icon >= 0 ? static_cast<UINT>(icon) : 0;
    if (index >= count) throw TError(damaged);
    CheckResult(decoder_->GetFrame(index, frame_.Receive()), damaged);
    UINT width = 0;
    UINT height = 0;
    CheckResult(frame_->GetSize(&width, &height), damaged);
    CheckPictureSize(path_, width, height);
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    WICPixelFormatGUID format{};
    opaque_ = SUCCEEDED(frame_->GetPixelFormat(&format)) && (IsOpaqueFormat(format) || OpaquePalette());
  }

  // A GIF's pixels index a palette, opaque unless the file names a transparent colour.
  bool OpaquePalette() {
    TComPtr<IWICPalette> palette;
    BOOL alpha = TRUE;
    return SUCCEEDED(factory_->CreatePalette(palette.Receive())) && SUCCEEDED(frame_->CopyPalette(palette.Get())) &&
           SUCCEEDED(palette->HasAlpha(&alpha)) && !alpha;
  }

  TError DrawError(HRESULT result) const {
    return TError("Cannot draw picture \"" + path_ + "\". " + ComErrorText(result));
  }

  void CheckDraw(HRESULT result) const {
    if (FAILED(result)) throw DrawError(result);
  }

  TComPtr<IWICBitmapSource> Converted(IWICBitmapSource* source, const WICPixelFormatGUID& format) {
    TComPtr<IWICFormatConverter> converter;
    CheckDraw(factory_->CreateFormatConverter(converter.Receive()));
    CheckDraw(converter->Initialize(source, format, WICBitmapDitherTypeNone, nullptr, 0.0, WICBitmapPaletteTypeCustom));
    TComPtr<IWICBitmapSource> result;
    CheckDraw(converter->QueryInterface(IID_IWICBitmapSource, result.ReceiveVoid()));
    return result;
  }

  // The picture at `size` as a source of pixels in `format`: each stage pulls rows from
  // the one before it, so nothing of the target's size is held.
  TComPtr<IWICBitmapSource> Scaled(TSize size, const WICPixelFormatGUID& format) {
    TComPtr<IWICBitmapSource> result = Converted(ReducedSource(size).Get(), format);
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
    return result;
  }

  // Rows of the picture at `size`, from `from` on, copied into the visible rectangle of
  // the bitmap: the codec and the scaler write the DIB section's own bytes.
  void CopyOpaque(const TRaster& raster, TSize size, TPoint from, const TRect& visible) {
    TComPtr<IWICBitmapSource> rows =
        Converted(Scaled(size, GUID_WICPixelFormat32bppBGR).Get(), GUID_WICPixelFormat24bppBGR);
    const WICRect rect{from.X, from.Y, visible.Right - visible.Left, visible.Bottom - visible.Top};
    const UINT bytes = static_cast<UINT>(raster.Stride) * (rect.Height - 1) + static_cast<UINT>(rect.Width) * 3;
    CheckDraw(
        rows->CopyPixels(&rect, static_cast<UINT>(raster.Stride), bytes, raster.PixelAt(visible.Left, visible.Top)));
  }

  // The decoded picture at `size`, the part `part` of it.
  TPixels Render(TSize size, const TRect& part) {
    TComPtr<IWICBitmapSource> result = Scaled(size, GUID_WICPixelFormat32bppPBGRA);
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
  bool opaque_ = false;
};

}  // namespace

std::unique_ptr<IPicture> LoadWicPicture(const std::string& path, TPictureKind kind, std::vector<uint8_t> bytes) {
  return std::make_unique<TWicPicture>(path, kind, std::move(bytes));
}

}  // namespace zorvel
