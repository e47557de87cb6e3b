// The graphics, locale names and picture loader of the build under test, for tests that
// compose the very canvas a platform's install writes.
#pragma once

#include "tests/desktop/PlatformPictureTypes.h"
#ifdef _WIN32
#include "platform/win32/graphics/Win32GraphicsPlatform.h"
#include "platform/win32/system/Win32LocaleNames.h"
#else
#include "platform/linux/graphics/QtGraphicsPlatform.h"
#include "platform/linux/system/QtLocaleNames.h"
#endif

namespace zorvel {

#ifdef _WIN32
using TGraphics = Win32GraphicsPlatform;
using TNames = Win32LocaleNames;
#else
using TGraphics = QtGraphicsPlatform;
using TNames = QtLocaleNames;
#endif

}  // namespace zorvel
