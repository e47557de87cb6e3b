#pragma once
#include <array>
#include <string>

#include "render/Color.h"
#include "render/Font.h"

namespace zorvel {

using TCustomColors = std::array<TColor, 16>;

// The platform's modal colour dialog. It opens on `color`; when the user confirms it
// stores the chosen plain RGB colour there and returns true. The custom colours the user
// defines are kept in `customColors` between openings.
class IColorDialog {
 public:
  virtual ~IColorDialog() = default;
  virtual bool Execute(TColor& color, TCustomColors& customColors) = 0;
};

// The platform's modal font dialog: screen fonts only, no effects (no colour, underline
// or strike-out), styles regular/bold/italic/bold italic, any size. It opens on `font`;
// on confirmation it stores the chosen face, height and style there and returns true.
class IFontDialog {
 public:
  virtual ~IFontDialog() = default;
  virtual bool Execute(TFont& font) = 0;
};

// The platform's modal open-picture dialog, listing JPEG (jpg, jpeg), bitmap (bmp),
// icon (ico), enhanced metafile (emf), metafile (wmf), PNG (png), GIF (gif), WebP (webp)
// and TIFF (tif, tiff) files, with a preview. It opens
// on `fileName` (system text); on confirmation it stores the chosen path there.
class IOpenPictureDialog {
 public:
  virtual ~IOpenPictureDialog() = default;
  virtual bool Execute(std::string& fileName) = 0;
};

// The platform's modal open-file dialog for a calendar, listing iCalendar files (ics).
// It opens on `fileName` (system text); on confirmation it stores the chosen path there.
class IOpenCalendarDialog {
 public:
  virtual ~IOpenCalendarDialog() = default;
  virtual bool Execute(std::string& fileName) = 0;
};

}  // namespace zorvel
