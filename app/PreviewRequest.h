#pragma once
#include <memory>

#include "app/WallpaperComposition.h"
#include "calendars/CalendarSource.h"
#include "desktop/Picture.h"
#include "render/CalendarStyle.h"

namespace zorvel {

// Everything a preview render reads, taken on the window's thread at one moment.
struct TPreviewRequest {
  TCalendarStyle Style;
  // Keeps Style.Picture alive for as long as a render may draw it, whatever the user
  // chooses meanwhile.
  std::shared_ptr<IPicture> Picture;
  TWallpaperScene Scene;
  TCalendarChoice Calendars;

  // The picture is compared through Style.Picture.
  friend bool operator==(const TPreviewRequest& a, const TPreviewRequest& b) {
    return a.Style == b.Style && a.Scene == b.Scene && a.Calendars == b.Calendars;
  }
};

}  // namespace zorvel
