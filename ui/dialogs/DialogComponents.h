#pragma once
#include <string>

#include "render/Font.h"
#include "ui/controls/Control.h"
#include "ui/dialogs/Dialogs.h"

namespace zorvel {

// The form's colour dialog: it keeps its own colour (black before its first use, then
// the last colour confirmed) and its custom colours for the whole run.
class TColorDialog : public TControl {
 public:
  TColorDialog(std::string name, IColorDialog& platform);
  TColor Color() const { return color_; }
  bool Execute();

 private:
  IColorDialog& platform_;
  TColor color_ = clBlack;
  TCustomColors customColors_;
};

// A font dialog owns a font of its own: the selection it opens on and, once confirmed,
// the font chosen. A cancel leaves it as it was.
class TFontDialog : public TControl {
 public:
  TFontDialog(std::string name, IFontDialog& platform);
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font) { Assign(font_, font); }
  void SetCharset(uint8_t charset);
  bool Execute();

 private:
  IFontDialog& platform_;
  TFont font_;
};

class TOpenPictureDialog : public TControl {
 public:
  TOpenPictureDialog(std::string name, IOpenPictureDialog& platform) : TControl(std::move(name)), platform_(platform) {}
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& fileName) { Assign(fileName_, fileName); }
  bool Execute();

 private:
  IOpenPictureDialog& platform_;
  std::string fileName_;
};

}  // namespace zorvel
