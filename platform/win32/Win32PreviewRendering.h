#pragma once
#include <functional>

#include "app/InstallBinding.h"
#include "app/PreviewComposer.h"
#include "app/PreviewWorker.h"
#include "platform/win32/graphics/Win32GraphicsPlatform.h"
#include "platform/win32/system/Win32LocaleNames.h"

namespace zorvel {

// What the preview renders with, made once per program. Its renders run on the worker's
// thread, so it has text and names of its own, never the install's.
struct TWin32PreviewRendering {
  TWin32PreviewRendering(TCalendarServices& calendars, std::function<void()> finished);

  Win32GraphicsPlatform Graphics;
  Win32LocaleNames Names;
  TPreviewComposer Composer;
  TPreviewWorker Worker;
};

}  // namespace zorvel
