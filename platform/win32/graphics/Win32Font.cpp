/*
 * Translates a TFont into the LOGFONT that GDI understands and owns the font handle made from it.
 * A handle must be deselected from its device context before its TGdiFont goes, since GDI does not
 * delete a selected font.
 */
#include "platform/win32/graphics/Win32Font.h"

#include <algorithm>

#include "base/Error.h"

namespace zorvel {
namespace {

BYTE PitchOf(int pitch) {
  switch (pitch) {
    case 1:
      return VARIABLE_PITCH;
    case 2:
      return FIXED_PITCH;
    default:
      return DEFAULT_PITCH;
  }
}

}  // namespace

LOGFONTA LogFontOf(const TFont& font) {
  LOGFONTA logFont{};
  logFont.lfHeight = font.Height;
  logFont.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
  logFont.lfItalic = font.Italic ? TRUE : FALSE;
  logFont.lfUnderline = font.Underline ? TRUE : FALSE;
  logFont.lfStrikeOut = font.StrikeOut ? TRUE : FALSE;
  logFont.lfCharSet = font.Charset;
  logFont.lfOutPrecision = OUT_DEFAULT_PRECIS;
  logFont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  logFont.lfQuality = DEFAULT_QUALITY;
  logFont.lfPitchAndFamily = PitchOf(font.Pitch);
  // One byte is kept for the terminating zero, which the zeroed structure already holds: a
  // 40-character name is cut to 31 and byte 31 stays zero.
  const size_t length = std::min(font.Name.size(), sizeof(logFont.lfFaceName) - 1);
  std::copy_n(font.Name.data(), length, logFont.lfFaceName);
  return logFont;
}

TGdiFont::TGdiFont(const TFont& font) {
  const LOGFONTA logFont = LogFontOf(font);
  handle_ = CreateFontIndirectA(&logFont);
  if (handle_ == nullptr) throw TError("Out of system resources");
}

TGdiFont::~TGdiFont() { DeleteObject(handle_); }

}  // namespace zorvel
