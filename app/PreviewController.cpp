#include "app/PreviewController.h"

namespace zorvel {

TPreviewRequest ReadPreviewRequest(TForm1& form, IDesktopServices& desktop) {
  TPreviewRequest request;
  request.Style = form.ReadStyle();
  request.Picture = form.Image1.SharedPicture();
  request.Scene = {desktop.ScreenSize(), desktop.WorkArea(), form.Services().Clock.Today(), form.WeekStartCode};
  request.Calendars = form.Calendars;
  return request;
}

TPreviewController::TPreviewController(TForm1& form, IDesktopServices& desktop, TPreviewWorker& worker)
    : form_(form), desktop_(desktop), worker_(worker) {}

void TPreviewController::Tick() {
  TPreviewRequest request = ReadPreviewRequest(form_, desktop_);
  if (last_ && *last_ == request) return;
  last_ = request;
  worker_.Request(std::move(request));
}

void TPreviewController::Stop() {
  last_.reset();
  worker_.Cancel();
}

}  // namespace zorvel
