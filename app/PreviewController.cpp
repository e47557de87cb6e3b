/*
 * Decides when a new preview render is due. Tick snapshots the form into a request and passes it
 * to the worker only if it differs from last_; Stop clears the cached sizes and request and
 * cancels the worker.
 */
#include "app/PreviewController.h"

namespace zorvel {

TPreviewRequest ReadPreviewRequest(TForm1& form, const TScreenSizes& sizes) {
  TPreviewRequest request;
  request.Style = form.ReadStyle();
  request.Picture = form.Image1.SharedPicture();
  request.Scene = {sizes.Screen, sizes.WorkArea, form.Services().Clock.Today(), form.WeekStartCode};
  request.Calendars = form.Calendars;
  return request;
}

TPreviewController::TPreviewController(TForm1& form, IDesktopServices& desktop, TPreviewWorker& worker)
    : form_(form), desktop_(desktop), worker_(worker) {}

void TPreviewController::Tick() {
  if (!sizes_) {
    const TSize screen = desktop_.ScreenSize();
    sizes_ = TScreenSizes{screen, desktop_.WorkArea()};
  }
  TPreviewRequest request = ReadPreviewRequest(form_, *sizes_);
  if (last_ && *last_ == request) return;
  // Copied before the request is moved away. It is recorded whatever the render gives, so a failed
  // one is not repeated until something changes.
  last_ = request;
  worker_.Request(std::move(request));
}

void TPreviewController::Stop() {
  sizes_.reset();
  last_.reset();
  worker_.Cancel();
}

}  // namespace zorvel
