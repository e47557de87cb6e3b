#include "platform/win32/Win32PreviewRendering.h"

#include "platform/win32/system/Win32Com.h"

namespace zorvel {

TWin32PreviewRendering::TWin32PreviewRendering(TCalendarServices& calendars, std::function<void()> finished)
    : Composer(Graphics, Names, calendars),
      Worker(
          [this](const TPreviewRequest& request) {
            // The imaging component makes its converters and scalers through COM on the
            // thread that draws.
            const TComApartment com;
            return Composer.Compose(request);
          },
          std::move(finished)) {}

}  // namespace zorvel
