#pragma once
#include <string>
#include <vector>

#include "ui/table/ControlTable.h"

namespace zorvel::table {

// Appends a control and hands it back for the properties that differ from the defaults.
TControlSpec& Add(std::vector<TControlSpec>& controls, TControlKind kind, std::string name, TPlace place,
                  std::string parent = {});

// The main window's font; every font set on one of its controls starts as a copy of it,
// the way the form designer does, so the Cyrillic character set carries over.
TFont MainWindowFont();
TFont MainFont(std::string face, int height, bool bold = false, TColor color = clBlack);

// The parts of the main window, each appended in creation order.
void AddPositionPads(std::vector<TControlSpec>& controls);
void AddRadioGroups(std::vector<TControlSpec>& controls);
void AddGroupBoxes(std::vector<TControlSpec>& controls);
void AddElementRows(std::vector<TControlSpec>& controls);
void AddPictureAndCommands(std::vector<TControlSpec>& controls);
void AddNonVisual(std::vector<TControlSpec>& controls);

}  // namespace zorvel::table
