// The picture loader and bitmap device of the build under test, for tests that run
// the same table on both builds.
#pragma once

#ifdef _WIN32
#include "platform/win32/graphics/Win32BitmapDevice.h"
#include "platform/win32/picture/Win32PictureLoader.h"
#else
#include "platform/linux/graphics/QtBitmapDevice.h"
#include "platform/linux/picture/QtPictureLoader.h"
#endif

namespace zorvel {

#ifdef _WIN32
using TLoader = Win32PictureLoader;
using TDevice = Win32BitmapDevice;
#else
using TLoader = QtPictureLoader;
using TDevice = QtBitmapDevice;
#endif

}  // namespace zorvel
