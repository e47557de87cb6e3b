// libFuzzer target: any bytes as a picture of the kind ZORVEL_FUZZ_KIND, read, then
// drawn at its natural size and stretched onto a small canvas.
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/Error.h"
#include "platform/linux/graphics/QtBitmapDevice.h"
#include "platform/linux/picture/QtPictureLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Qt SVG lays out text with fonts, which need an application; no display is needed.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zorvel;
  try {
    auto picture = DecodePicture("fuzz", ZORVEL_FUZZ_KIND, std::vector<uint8_t>(data, data + size));
    QtBitmapDevice canvas(61, 47);
    picture->Draw(canvas, {-3, -2, picture->Width() - 3, picture->Height() - 2});
    picture->Draw(canvas, {0, 0, 61, 47});
  } catch (const TError&) {
  }
  return 0;
}
