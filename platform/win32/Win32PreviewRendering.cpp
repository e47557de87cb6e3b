#include "platform/win32/Win32PreviewRendering.h"

#include "platform/win32/system/Win32Api.h"
#include "platform/win32/system/Win32Com.h"

namespace zorvel {

TWin32PreviewRendering::TWin32PreviewRendering(TCalendarServices& calendars, std::function<void()> finished)
    : Composer(Graphics, Names, calendars),
      Worker(
          [this](const TPreviewRequest& request) {
            // The imaging component's converters and scalers, made while drawing, are COM
            // objects: this thread takes part in COM for as long as it draws.
            const TComApartment com;
            std::unique_ptr<IBitmapDevice> canvas = Composer.Compose(request);
            // GDI batches drawing per thread: the window reads these bits on its own.
            GdiFlush();
            return canvas;
          },
          std::move(finished)) {}

}  // namespace zorvel
