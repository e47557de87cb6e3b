/*
 * Builds the two position pads, one for the calendar and one for the picture. Each pad is a
 * caption, a monitor image and nine flat buttons laid over the image in three rows of three.
 * AddPositionPads describes both pads as data and AddPad turns each into controls. A button
 * carries its position code in Tag, and the code that equals the style's current position decides
 * which button starts pressed.
 */
#include "render/CalendarStyle.h"
#include "ui/table/ControlPictures.h"
#include "ui/table/ControlTableBuild.h"

namespace zorvel::table {
namespace {

struct TPadButton {
  int Code;  // the position code, kept in Tag
  const char* Name;
  // Left and Top are window coordinates: the buttons are siblings of the monitor image, not its
  // children, so moving the image means moving them as well.
  int Left;
  int Top;
  const char* Hint;
};

struct TPad {
  const char* Label;
  const char* Caption;
  TPlace LabelPlace;
  const char* Image;
  TPlace ImagePlace;
  // The pads need different group numbers. Their buttons share one parent, the window, and with a
  // common number pressing a button in one pad would release the one in the other.
  int Group;
  int DownCode;
  TPadButton Buttons[9];
};

// The four corners have a picture each; the edge positions and the centre share the plain ball.
const char* BallFor(int code) {
  switch (code) {
    case pcTopLeft:
      return kPictureBallTopLeft;
    case pcTopRight:
      return kPictureBallTopRight;
    case pcBottomRight:
      return kPictureBallBottomRight;
    case pcBottomLeft:
      return kPictureBallBottomLeft;
    default:
      return kPictureBall;
  }
}

void AddPad(std::vector<TControlSpec>& controls, const TPad& pad) {
  TControlSpec& label = Add(controls, TControlKind::Label, pad.Label, pad.LabelPlace);
  label.Caption = pad.Caption;
  label.Font = MainFont("Arial", -12);

  // The monitor goes in first so that the buttons lie on its screen.
  TControlSpec& image = Add(controls, TControlKind::Image, pad.Image, pad.ImagePlace);
  image.Picture = kPictureMonitor;
  image.Stretch = true;
  image.Transparent = true;

  constexpr int kMiddleColumnLeft = 59;
  for (const TPadButton& b : pad.Buttons) {
    // The middle column is one pixel narrower. The columns span 25 to 47, 59 to 80 and 89 to 111,
    // so a button is recognised as a middle one by its left edge alone.
    const int width = b.Left == kMiddleColumnLeft ? 21 : 22;
    TControlSpec& button = Add(controls, TControlKind::SpeedButton, b.Name, {b.Left, b.Top, width, 21});
    button.Tag = b.Code;
    button.GroupIndex = pad.Group;
    // The codes within a pad are all different, so at most one button starts down. A style
    // position outside the nine codes would leave the whole pad unpressed.
    button.Down = b.Code == pad.DownCode;
    button.Flat = true;
    button.Cursor = TCursorKind::HandPoint;
    button.Picture = BallFor(b.Code);
    // The picture pad passes null for its hints, and assigning a null pointer to a std::string is
    // undefined, hence the test.
    if (b.Hint) button.Hint = b.Hint;
  }
}

}  // namespace

void AddPositionPads(std::vector<TControlSpec>& controls) {
  const TCalendarStyle design = DefaultCalendarStyle();
  const TPad calendar{"Label15",
                      "Разместить календарь",
                      {2, 7, 132, 15},
                      "ImagePositionCalendrier",
                      {15, 25, 109, 112},
                      1,
                      design.CalendarPosition,
                      {{pcTopLeft, "MMPos1", 25, 36, "Coin Gauche Haut"},
                       {pcTop, "SpeedButton2", 59, 36, "Centrer en Haut"},
                       {pcTopRight, "MMPos2", 89, 36, "Coin Droit haut"},
                       {pcRight, "SpeedButton4", 89, 62, "Centrer a Droite"},
                       {pcBottomRight, "MMPos3", 89, 87, "Coin Droit Bas"},
                       {pcBottom, "SpeedButton3", 59, 87, "Centrer en Bas"},
                       {pcBottomLeft, "MMPos4", 25, 87, "Coin Gauche Bas"},
                       {pcLeft, "SpeedButton5", 25, 62, "Centrer a Gauche"},
                       {pcCentre, "MMPos0", 59, 62, "Centrer"}}};
  // Same layout as the calendar pad, in group 2 and without hints. The button order differs from
  // reading order: it runs clockwise from the top left corner and ends with the centre.
  const TPad picture{"Label14",
                     "Разместить картинку",
                     {8, 145, 120, 15},
                     "ImagePosition",
                     {13, 163, 111, 114},
                     2,
                     design.PicturePosition,
                     {{pcTopLeft, "SB1", 25, 176, nullptr},
                      {pcTop, "SpeedButton7", 59, 176, nullptr},
                      {pcTopRight, "SB2", 89, 176, nullptr},
                      {pcRight, "SpeedButton9", 89, 202, nullptr},
                      {pcBottomRight, "SB3", 89, 228, nullptr},
                      {pcBottom, "SpeedButton8", 59, 228, nullptr},
                      {pcBottomLeft, "SB4", 25, 228, nullptr},
                      {pcLeft, "SB5", 25, 202, nullptr},
                      {pcCentre, "SB0", 59, 202, nullptr}}};
  AddPad(controls, calendar);
  AddPad(controls, picture);
}

}  // namespace zorvel::table
