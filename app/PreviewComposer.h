#pragma once
#include <memory>

#include "app/InstallBinding.h"
#include "app/PreviewRequest.h"
#include "render/BitmapDevice.h"
#include "render/LocaleNames.h"

namespace zorvel {

// The install's picture for a request, made without writing anything: subscriptions come
// from their kept copies only. The placed background of the last render is kept, so a
// change that leaves the picture and its placement alone never decodes it again.
// One thread at a time; the services must be usable from that thread.
class TPreviewComposer {
 public:
  TPreviewComposer(IGraphicsPlatform& graphics, ILocaleNames& names, TCalendarServices& calendars);

  std::unique_ptr<IBitmapDevice> Compose(const TPreviewRequest& request);

 private:
  struct TBackgroundKey {
    std::shared_ptr<IPicture> Picture;  // held, so its address is never another's
    int Arrangement = 0;
    int Position = 0;
    TColor DesktopColor = 0;
    TSize Screen;
    friend bool operator==(const TBackgroundKey&, const TBackgroundKey&) = default;
  };

  std::unique_ptr<IBitmapDevice> Background(const TPreviewRequest& request, const TCalendarStyle& style, TSize screen);

  IGraphicsPlatform& graphics_;
  ILocaleNames& names_;
  TCalendarServices& calendars_;
  TBackgroundKey keptKey_;
  std::unique_ptr<IBitmapDevice> kept_;
};

}  // namespace zorvel
