#pragma once
#include <array>
#include <string>
#include <vector>

#include "render/CalendarStyle.h"
#include "ui/table/ControlTable.h"

namespace zorvel::table {

// Appends a control and hands it back for the properties that differ from the defaults.
TControlSpec& Add(std::vector<TControlSpec>& controls, TControlKind kind, std::string name, TPlace place,
                  std::string parent = {});

// The main window's font; every font set on one of its controls starts as a copy of it,
// the way the form designer does, so the Cyrillic character set carries over.
TFont MainWindowFont();
TFont MainFont(std::string face, int height, bool bold = false, TColor color = clBlack);

// A colour box with its eyedropper: the pipette picture fills a sunken panel of its own.
struct TSampledBox {
  const char* Panel;
  const char* Image;
  const char* Box;
  int PanelLeft;
  int PanelWidth;
  int BoxLeft;
};

struct TShadow {
  const char* Name;
  int Left;
  int Top;
  int Height;
};

struct TRowLayout {
  TElementKind Kind;
  const char* Label;
  const char* Caption;
  TPlace LabelPlace;
  int Top;      // of the eyedroppers and colour boxes
  int Height;   // of the eyedroppers and colour boxes
  int SideTop;  // of the frame chooser, the transparency field and the frame box
  TSampledBox Text;
  TSampledBox Back;
  const char* Chooser;
  const char* Transparency;
  const char* FrameBox;
  std::array<TShadow, 3> Shadows;  // text, background, frame
  const char* TextHint;
};

// One element class's row: its label, the shadows, both eyedroppers with their boxes,
// the frame chooser, the transparency field and the frame box.
void AddElementRow(std::vector<TControlSpec>& controls, const TRowLayout& row, const TElementStyle& design);

// The parts of the main window, each appended in creation order.
void AddPositionPads(std::vector<TControlSpec>& controls);
void AddRadioGroups(std::vector<TControlSpec>& controls);
void AddGroupBoxes(std::vector<TControlSpec>& controls);
void AddElementRows(std::vector<TControlSpec>& controls);
void AddPictureAndCommands(std::vector<TControlSpec>& controls);
void AddNonVisual(std::vector<TControlSpec>& controls);

}  // namespace zorvel::table
