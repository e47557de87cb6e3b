#pragma once

namespace zorvel {

// Resource names of the pictures the forms show. The Windows resource script and the
// Qt resource file both carry them under these names.
inline constexpr char kIconMain[] = "MAINICON";
inline constexpr char kPictureMonitor[] = "ECRAN";  // screen area transparent
inline constexpr char kPictureBall[] = "BOULE";
inline constexpr char kPictureBallTopLeft[] = "BOULE_HAUT_GAUCHE";
inline constexpr char kPictureBallTopRight[] = "BOULE_HAUT_DROITE";
inline constexpr char kPictureBallBottomRight[] = "BOULE_BAS_DROITE";
inline constexpr char kPictureBallBottomLeft[] = "BOULE_BAS_GAUCHE";
inline constexpr char kPicturePipette[] = "PIPETTE";  // 20 x 20 on a white ground
inline constexpr char kGlyphInstall[] = "GLYPHE_INSTALLER";
inline constexpr char kGlyphPicture[] = "GLYPHE_IMAGE";
inline constexpr char kGlyphExit[] = "GLYPHE_SORTIE";
inline constexpr char kCursorPipette[] = "Curseur1";  // hot spot at 0,16

}  // namespace zorvel
