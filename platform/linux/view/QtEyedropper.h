#pragma once
#include "platform/linux/view/QtViewContext.h"
#include "ui/controls/Image.h"

namespace zorvel {

class QtPictureWidget;

// Where the screen can be read (X11), the eyedropper picture's press, movements and
// release run the form's eyedropper handlers while the mouse is grabbed. Under Wayland a
// press asks the desktop portal's colour picker instead, and its answer reaches the box
// as one press, movement and release of the same picture.
void BindEyedropper(TViewContext& view, TImage& image, QtPictureWidget& widget);

// Whether no program may read the screen here, so the portal picks colours instead.
bool ScreenReadOnlyThroughPortal();

}  // namespace zorvel
