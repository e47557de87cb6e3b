#include "platform/win32/view/Win32ImageView.h"

#include "platform/win32/view/Win32PicturePreview.h"

namespace zorvel {

Win32ImageView::Win32ImageView(const TViewContext& context, const TControlSpec& row, TColorBoxes& colors, TImage* image)
    : Win32PaintedView(context, row), colors_(colors), image_(image), picture_(context.Instance, row.Picture) {
  if (image_ != nullptr) image_->Changed.Subscribe([this] { Repaint(); });
}

bool Win32ImageView::IsPipette() const { return image_ != nullptr && colors_.IsPipette(*image_); }

void Win32ImageView::Paint(HDC dc, const RECT& client) {
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  if (!picture_.Loaded()) {
    PaintUserPicture(dc, client);
    return;
  }
  const RECT dest = row_.Stretch ? client : CentredIn(client, Scale()(picture_.Width()), Scale()(picture_.Height()));
  if (IsPipette()) {
    if (image_->Transparent()) {
      picture_.DrawWithoutWhite(dc, dest);
    } else {
      picture_.DrawOpaque(dc, dest);
    }
    return;
  }
  picture_.DrawBlended(dc, dest);
}

void Win32ImageView::PaintUserPicture(HDC dc, const RECT& client) const {
  IPicture* picture = image_ != nullptr ? image_->Picture() : nullptr;
  if (picture != nullptr) PaintPictureStretched(dc, client, *picture);
}

void Win32ImageView::RunPipette(void (TColorBoxes::*handler)(TImage&)) {
  if (!IsPipette()) return;
  Run([this, handler] { (colors_.*handler)(*image_); });
}

void Win32ImageView::MouseDown() { RunPipette(&TColorBoxes::PipetteMouseDown); }
void Win32ImageView::MouseMove() { RunPipette(&TColorBoxes::PipetteMouseMove); }
void Win32ImageView::MouseUp(bool) { RunPipette(&TColorBoxes::PipetteMouseUp); }
void Win32ImageView::MouseLost(bool byRelease) {
  if (!IsPipette()) return;
  const TMouseLoss how = byRelease ? TMouseLoss::OwnRelease : TMouseLoss::CaptureTaken;
  Run([this, how] { colors_.PipetteMouseLost(*image_, how); });
}

}  // namespace zorvel
