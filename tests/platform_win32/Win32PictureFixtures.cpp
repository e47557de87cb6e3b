/*
 * Builds small picture files in memory for the loader tests. BMP and JPEG pixels come from a
 * function of x and y, turned into 24-bit rows and handed to an encoder; icons and the placeable
 * metafile header are written field by field in little-endian order, and GDI records the
 * metafiles' drawing. Two more functions produce headers that claim sizes their data does not
 * have. JPEG encoding steps that fail throw, so a broken fixture is not mistaken for a loader
 * result.
 */
#include "tests/platform_win32/Win32PictureFixtures.h"

#include <wincodec.h>

#include <stdexcept>

#include "desktop/BmpFile.h"
#include "platform/win32/system/Win32Api.h"
#include "platform/win32/system/Win32Com.h"
#include "render/Raster.h"

namespace zorvel {
namespace {

// Only failure codes throw; success codes other than S_OK pass.
void Must(HRESULT result, const char* what) {
  if (FAILED(result)) throw std::runtime_error(std::string("fixture: ") + what);
}

// Low byte first, with bits above the sixteenth dropped: 0x1234 becomes 34 12.
void Put16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

std::vector<uint8_t> BgrPixels(int width, int height, const TPixelFunction& pixel, int* stride) {
  *stride = RasterStride(width);
  // Starts zeroed, so any bytes between the last pixel and the end of a row stay 0.
  std::vector<uint8_t> bytes(static_cast<size_t>(*stride) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const TColor color = pixel(x, y);
      uint8_t* p = bytes.data() + y * *stride + x * 3;
      p[0] = static_cast<uint8_t>(BlueOf(color));
      p[1] = static_cast<uint8_t>(GreenOf(color));
      p[2] = static_cast<uint8_t>(RedOf(color));
    }
  }
  return bytes;
}

// One icon image: BITMAPINFOHEADER of twice the height, 32-bit BGRA rows bottom-up, then
// the AND mask (1 = transparent), rows padded to 4 bytes.
std::vector<uint8_t> IconImage(int size, const std::function<uint32_t(int, int)>& bgra) {
  std::vector<uint8_t> out;
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(size));
  Put32(out, static_cast<uint32_t>(size * 2));
  Put16(out, 1);
  Put16(out, 32);
  // The rest of the 40-byte header: compression, image size, two resolutions and two colour
  // counts, all zero for plain uncompressed pixels.
  for (int i = 0; i < 6; ++i) Put32(out, 0);
  for (int y = size - 1; y >= 0; --y) {
    for (int x = 0; x < size; ++x) Put32(out, bgra(x, y));
  }
  // Mask rows hold one bit per pixel, rounded up to 32 bits: sizes 4 and 8 both give (size + 31) /
  // 32 = 1, so 4 bytes.
  const int maskStride = ((size + 31) / 32) * 4;
  for (int y = size - 1; y >= 0; --y) {
    std::vector<uint8_t> row(static_cast<size_t>(maskStride), 0);
    for (int x = 0; x < size; ++x) {
      // The leftmost pixel is the highest bit. In the 8-pixel icon, x = 4 to 7 are transparent,
      // which makes the first byte of each mask row 0x0F.
      if ((bgra(x, y) >> 24) == 0) row[static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

void FillHalves(HDC dc, RECT left, RECT right) {
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  FillRect(dc, &left, red);
  FillRect(dc, &right, blue);
  DeleteObject(red);
  DeleteObject(blue);
}

}  // namespace

std::vector<uint8_t> MakeBmp(int width, int height, const TPixelFunction& pixel) {
  int stride = 0;
  std::vector<uint8_t> bytes = BgrPixels(width, height, pixel, &stride);
  return EncodeBmp(TRaster{bytes.data(), width, height, stride});
}

std::vector<uint8_t> MakeJpeg(int width, int height, const TPixelFunction& pixel) {
  // Declared before the COM pointers, so it is destroyed after they have released their objects.
  TComApartment com;
  int stride = 0;
  std::vector<uint8_t> bgr = BgrPixels(width, height, pixel, &stride);
  TComPtr<IWICImagingFactory> factory;
  Must(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                        factory.ReceiveVoid()),
       "factory");
  IStream* memory = nullptr;
  // TRUE ties the memory to the stream: it is freed with the last release, so the bytes must be
  // copied out before that.
  Must(CreateStreamOnHGlobal(nullptr, TRUE, &memory), "stream");
  TComPtr<IWICBitmapEncoder> encoder;
  Must(factory->CreateEncoder(GUID_ContainerFormatJpeg, nullptr, encoder.Receive()), "encoder");
  Must(encoder->Initialize(memory, WICBitmapEncoderNoCache), "encoder init");
  TComPtr<IWICBitmapFrameEncode> frame;
  IPropertyBag2* options = nullptr;
  Must(encoder->CreateNewFrame(frame.Receive(), &options), "frame");
  // The quality goes into the option bag before the frame is initialised, because Initialize is
  // what takes the options over.
  PROPBAG2 quality{};
  quality.pstrName = const_cast<LPOLESTR>(L"ImageQuality");
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_R4;
  value.fltVal = 1.0f;
  options->Write(1, &quality, &value);
  Must(frame->Initialize(options), "frame init");
  options->Release();
  Must(frame->SetSize(static_cast<UINT>(width), static_cast<UINT>(height)), "size");
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  Must(frame->SetPixelFormat(&format), "format");
  Must(frame->WritePixels(static_cast<UINT>(height), static_cast<UINT>(stride), static_cast<UINT>(bgr.size()),
                          bgr.data()),
       "pixels");
  // The frame has to be committed before the encoder, which then finishes the file.
  Must(frame->Commit(), "frame commit");
  Must(encoder->Commit(), "commit");
  HGLOBAL global = nullptr;
  Must(GetHGlobalFromStream(memory, &global), "global");
  // The stream's own size is used because the global block behind it can be larger than what was
  // written.
  STATSTG stat{};
  memory->Stat(&stat, STATFLAG_NONAME);
  const auto* data = static_cast<const uint8_t*>(GlobalLock(global));
  std::vector<uint8_t> jpeg(data, data + stat.cbSize.QuadPart);
  GlobalUnlock(global);
  memory->Release();
  return jpeg;
}

std::vector<uint8_t> MakeTwoImageIcon() {
  // Put32 writes the low byte first, so 0xFF0000FF is stored as blue FF, green 0, red 0, alpha FF:
  // opaque blue.
  const std::vector<uint8_t> small = IconImage(4, [](int, int) { return 0xFF0000FFu; });
  const std::vector<uint8_t> large = IconImage(8, [](int x, int) { return x < 4 ? 0xFFFF0000u : 0x00000000u; });
  std::vector<uint8_t> out;
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, 2);
  // The images follow the 6-byte header and two 16-byte entries, so the first starts at 38. It
  // takes 40 + 64 + 16 = 120 bytes (header, pixels, mask), which puts the second at 158.
  uint32_t offset = 6 + 2 * 16;
  for (const auto* image : {&small, &large}) {
    const uint8_t size = image == &small ? 4 : 8;
    out.push_back(size);
    out.push_back(size);
    out.push_back(0);
    out.push_back(0);
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, static_cast<uint32_t>(image->size()));
    Put32(out, offset);
    offset += static_cast<uint32_t>(image->size());
  }
  out.insert(out.end(), small.begin(), small.end());
  out.insert(out.end(), large.begin(), large.end());
  return out;
}

std::vector<uint8_t> MakeHalvesEmf() {
  // One inch by half an inch, in hundredths of a millimetre.
  const RECT frame{0, 0, 2540, 1270};
  HDC dc = CreateEnhMetaFileA(nullptr, nullptr, &frame, nullptr);
  FillHalves(dc, RECT{0, 0, 48, 48}, RECT{48, 0, 96, 48});
  HENHMETAFILE metafile = CloseEnhMetaFile(dc);
  // The first call, without a buffer, returns the size; the second fills the bytes.
  std::vector<uint8_t> bytes(GetEnhMetaFileBits(metafile, 0, nullptr));
  GetEnhMetaFileBits(metafile, static_cast<UINT>(bytes.size()), bytes.data());
  DeleteEnhMetaFile(metafile);
  return bytes;
}

std::vector<uint8_t> MakeHalvesPlaceableWmf() {
  HDC dc = CreateMetaFileA(nullptr);
  // The origin and extent are recorded in the metafile, so its 96 x 48 units can be mapped to
  // whatever size it is played at.
  SetWindowOrgEx(dc, 0, 0, nullptr);
  SetWindowExtEx(dc, 96, 48, nullptr);
  FillHalves(dc, RECT{0, 0, 48, 48}, RECT{48, 0, 96, 48});
  HMETAFILE metafile = CloseMetaFile(dc);
  std::vector<uint8_t> records(GetMetaFileBitsEx(metafile, 0, nullptr));
  GetMetaFileBitsEx(metafile, static_cast<UINT>(records.size()), records.data());
  DeleteMetaFile(metafile);

  std::vector<uint8_t> out;
  Put32(out, 0x9AC6CDD7);
  Put16(out, 0);                                              // handle
  for (const uint32_t v : {0u, 0u, 96u, 48u}) Put16(out, v);  // box
  Put16(out, 96);                                             // units per inch
  Put32(out, 0);
  // The checksum is the XOR of the ten 16-bit words before it, so it is computed once they are all
  // in place.
  uint16_t checksum = 0;
  for (size_t i = 0; i < out.size(); i += 2) checksum ^= static_cast<uint16_t>(out[i] | (out[i + 1] << 8));
  Put16(out, checksum);
  out.insert(out.end(), records.begin(), records.end());
  return out;
}

std::vector<uint8_t> WithJpegSize(std::vector<uint8_t> jpeg, int width, int height) {
  // Starts behind the two-byte start marker and takes the first FF C0 or FF C2, the baseline and
  // progressive frame headers. The bound keeps the last write, at i + 8, inside the data.
  for (size_t i = 2; i + 9 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
      // JPEG numbers are big-endian and height comes before width: 60000 is written as EA 60.
      jpeg[i + 5] = static_cast<uint8_t>(height >> 8);
      jpeg[i + 6] = static_cast<uint8_t>(height);
      jpeg[i + 7] = static_cast<uint8_t>(width >> 8);
      jpeg[i + 8] = static_cast<uint8_t>(width);
      return jpeg;
    }
  }
  throw std::runtime_error("fixture: no frame header in the JPEG");
}

std::vector<uint8_t> BmpHeaderClaiming(int32_t width, int32_t height) {
  std::vector<uint8_t> out{'B', 'M'};
  // The file size field tells the truth, 14 + 40 header bytes and 16 of pixels, whatever
  // dimensions are claimed.
  Put32(out, 54 + 16);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, static_cast<uint32_t>(height));
  Put16(out, 1);
  Put16(out, 24);
  for (int i = 0; i < 6; ++i) Put32(out, 0);
  out.resize(out.size() + 16, 0x80);
  return out;
}

}  // namespace zorvel
