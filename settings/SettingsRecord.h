#pragma once
#include <array>
#include <string>
#include <vector>

#include "render/Color.h"

namespace zorvel {

// Positions of the general settings in the file's first line. The margins stand left,
// right, top, bottom.
enum TGeneralSetting {
  gsSens = 0,
  gsCalendarPosition,
  gsPicturePosition,
  gsSemaine,
  gsSpinEdit1,
  gsSpinEdit2,
  gsJoursemaine,
  gsDebutsemaine,
  gsArrangeImage,
  gsLibellemois,
  gsAfficheSemaine,
  gsAfficheannee,
  gsMMGauche,
  gsMMDroite,
  gsMMHaut,
  gsMMBas,
  GeneralSettingCount
};

// The three font panels in the file's order: Panel3 (dates), Panel1 (weekday names),
// Panel2 (month).
constexpr int FontPanelCount = 3;

// The settings file's values, by position. Raw values as read or to be written: what
// they mean is decided where they become settings (settings/Settings.h).
struct TSettingsRecord {
  std::array<int, GeneralSettingCount> General{};
  std::string PictureFile;
  std::array<std::string, FontPanelCount> FaceNames;
  std::array<int, FontPanelCount> FontSizes{};
  std::array<int, FontPanelCount> FontStyles{};
  // Per element class: text, background and frame colour.
  std::array<TColor, 18> Colors{};
  // Per element class: frame index, transparency.
  std::array<int, 12> FramesAndTransparencies{};
  std::string LastInstallDate;
  // CheckBox1, CheckBox2 as raw values: only 1 ticks a box.
  std::array<int, 2> AutoRun{};
  // The lines after the tenth, as written (Key=Value), without their line breaks.
  std::vector<std::string> LaterLines;
  friend bool operator==(const TSettingsRecord&, const TSettingsRecord&) = default;
};

// Style codes of a font.
constexpr int kStyleNone = 0;
constexpr int kStyleBold = 1;
constexpr int kStyleItalic = 2;
constexpr int kStyleBoldItalic = 3;

}  // namespace zorvel
