/*
 * Lays out the main window's rows of appearance settings, one per element class, together with the
 * three panels that choose their fonts. The table kRows holds the names and the irregular pixels,
 * and AddElementRow turns one entry plus an element style into a run of 13 controls. Columns that
 * do not vary between rows, such as the frame chooser and the transparency field, are fixed in the
 * helpers instead. AddElementRow is also open to other windows, so it depends only on its
 * arguments and not on kRows.
 */
#include <array>

#include "render/CalendarStyle.h"
#include "settings/SettingsLimits.h"
#include "ui/table/ControlPictures.h"
#include "ui/table/ControlTableBuild.h"

namespace zorvel::table {
namespace {

constexpr int kBoxWidth = 55;
constexpr int kShadowWidth = 55;
// Room for the two bevels around the pipette picture, taken off on both sides. A panel 23 wide and
// 23 high leaves an image of 19 by 19; in the weekend row, 24 high, the image is 19 by 20.
constexpr int kPanelBorder = 2;

// Placed by hand in the designer: the irregular pixels (the boxes of the last two rows
// further left, the weekday row's background eyedropper, the taller weekend row) are
// the window's own.
// clang-format off
const TRowLayout kRows[] = {
    {ekJour, "Label3", "Будни", {8, 328, 34, 16}, 323, 23, 323,
     {"Panel4", "ImagePipetteJour", "ShapeJourFonte", 110, 23, 144},
     {"Panel6", "Image4", "ShapeJourFond", 212, 24, 246},
     "EncadreJour", "Trans_Jour", "ShapeCadreJour",
     {{{"Shape1", 150, 329, 21}, {"Shape4", 251, 329, 21}, {"Shape5", 532, 329, 21}}},
     "Цвет числа"},
    {ekJourEnCours, "Label4", "Число создания", {8, 362, 90, 16}, 357, 23, 357,
     {"Panel11", "Image8", "ShapePoliceJourEnCours", 110, 23, 144},
     {"Panel12", "Image9", "ShapeFondJourEnCours", 212, 24, 246},
     "EncadreJourEnCours", "Trans_JourEnCours", "ShapeCadreAujourdhui",
     {{{"Shape8", 150, 363, 21}, {"Shape6", 251, 363, 21}, {"Shape13", 532, 363, 21}}},
     "Цвет числа"},
    {ekNoSemaine, "Label9", "Номер недели", {8, 395, 82, 16}, 391, 23, 391,
     {"Panel10", "Image10", "ShapePoliceNoSemaine", 110, 23, 144},
     {"Panel13", "Image11", "ShapeFondNoSemaine", 212, 24, 246},
     "EncadreNoSemaine", "Trans_NoSemaine", "ShapeCadreNoSemaine",
     {{{"Shape10", 150, 397, 21}, {"Shape9", 251, 397, 21}, {"Shape16", 532, 397, 21}}},
     "Цвет числа"},
    {ekWeekEnd, "Label10", "Выходные", {8, 427, 58, 16}, 424, 24, 424,
     {"Panel5", "Image12", "ShapePoliceWeekEnd", 110, 23, 144},
     {"Panel15", "Image13", "ShapeFondWeekEnd", 212, 24, 246},
     "Encadre_WeekEnd", "Trans_WeekEnd", "ShapeCadreWeeKend",
     {{{"Shape12", 150, 431, 21}, {"Shape11", 251, 431, 21}, {"Shape14", 532, 431, 21}}},
     "Цвет числа"},
    {ekSemaine, "Label11", "Дни недели", {8, 504, 68, 16}, 500, 23, 501,
     {"PanelPipetteFonte", "ImagePipetteFonte", "ShapeCouleurPolice", 110, 23, 141},
     {"Panel14", "Image3", "ShapeSemaineFond", 206, 24, 243},
     "EnCadreSemaine", "Trans_Semaine", "ShapeCadreSemaine",
     {{{"Shape3", 147, 506, 21}, {"ShapeOmbreFonte", 248, 506, 21}, {"Shape15", 532, 507, 22}}},
     "Цвет надписи"},
    {ekMois, "Label12", "Месяц и год", {8, 574, 72, 16}, 569, 23, 569,
     {"Panel7", "Image5", "ShapeFonteMois", 110, 23, 141},
     {"Panel8", "Image6", "ShapeMoisFond", 212, 24, 243},
     "EnCadreMois", "Trans_Mois", "ShapeCadreMois",
     {{{"Shape2", 147, 575, 21}, {"Shape7", 248, 575, 21}, {"Shape18", 532, 575, 21}}},
     "Цвет надписи"},
};
// clang-format on

void AddShadow(std::vector<TControlSpec>& controls, const TShadow& shadow) {
  // The shadow shows only where it sticks out from under its box. In the first row the text box
  // ends at 199 across and 346 down, and its shadow at 205 and 350, which leaves strips of 6 and 4
  // pixels. The clear pen keeps an outline from being drawn around it.
  TControlSpec& shape =
      Add(controls, TControlKind::Shape, shadow.Name, {shadow.Left, shadow.Top, kShadowWidth, shadow.Height});
  shape.Pen = TPenKind::Clear;
  shape.BrushColor = clBtnShadow;
}

// Serves the text, background and frame colours alike; the hint is what tells the user which one a
// box sets.
void AddColourBox(std::vector<TControlSpec>& controls, const char* name, TPlace place, TColor color, const char* hint) {
  TControlSpec& box = Add(controls, TControlKind::Shape, name, place);
  box.BrushColor = color;
  box.Cursor = TCursorKind::HandPoint;
  box.Hint = hint;
}

void AddEyedropper(std::vector<TControlSpec>& controls, const TSampledBox& column, int top, int height) {
  // The panel goes in first because the image names it as parent, and the image's place counts
  // from the panel's corner, not the window's.
  TControlSpec& panel =
      Add(controls, TControlKind::Panel, column.Panel, {column.PanelLeft, top, column.PanelWidth, height});
  panel.BevelInner = TBevelCut::Raised;
  panel.BevelOuter = TBevelCut::Lowered;
  // At rest the white ground lets the panel's face through; pressed, it shows.
  TControlSpec& image =
      Add(controls, TControlKind::Image, column.Image,
          {kPanelBorder, kPanelBorder, column.PanelWidth - 2 * kPanelBorder, height - 2 * kPanelBorder}, column.Panel);
  image.Picture = kPicturePipette;
  image.Transparent = true;
  image.Center = true;
  image.Cursor = TCursorKind::HandPoint;
}

void AddRowLabel(std::vector<TControlSpec>& controls, const TRowLayout& row) {
  TControlSpec& label = Add(controls, TControlKind::Label, row.Label, row.LabelPlace);
  label.Caption = row.Caption;
  label.AutoSize = true;
  label.Font = MainFont("MS Sans Serif", -12);
}

void AddFrameChooser(std::vector<TControlSpec>& controls, const TRowLayout& row, int frame) {
  // Left edge and size are the same for every row; only SideTop varies. It is kept apart from Top
  // because the two can differ: the weekday row has its eyedroppers at 500 and its chooser at 501.
  TControlSpec& chooser = Add(controls, TControlKind::ComboBox, row.Chooser, {314, row.SideTop, 103, 21});
  chooser.Editable = true;
  // The frame value is used directly as an index into this list, so the order of the texts is its
  // numbering: 0 is no frame, 1 wide, 2 narrow and 3 double. Reordering them would show the wrong
  // name for a stored style.
  chooser.Items = {"Без рамки", "Широкая рамка", "Узкая рамка", "Двойная рамка"};
  chooser.ItemIndex = frame;
  // The designer left the first item's text in the edit part with nothing selected.
  chooser.Caption = chooser.Items.front();
}

void AddTransparencyField(std::vector<TControlSpec>& controls, const TRowLayout& row, int value) {
  // Starts at 424, just past the chooser's right edge at 417, and ends at 519, short of the frame
  // box at 527. A wider field would run into that box.
  TControlSpec& field = Add(controls, TControlKind::SpinEdit, row.Transparency, {424, row.SideTop, 95, 22});
  field.MinValue = kTransparencyRange.Min;
  field.MaxValue = kTransparencyRange.Max;
  field.Value = value;
  field.Font = MainFont("MS Sans Serif", -12);
  field.Hint = "Прозрачность фона";
}

}  // namespace

// The row's Kind is not used here: the caller picks the style, and it must be the one for the same
// element, or the boxes would open with another element's colours.
void AddElementRow(std::vector<TControlSpec>& controls, const TRowLayout& row, const TElementStyle& design) {
  AddRowLabel(controls, row);
  // All three shadows precede the colour boxes, since later shapes are painted over earlier ones;
  // appended afterwards, they would cover the boxes.
  for (const TShadow& shadow : row.Shadows) AddShadow(controls, shadow);
  AddEyedropper(controls, row.Text, row.Top, row.Height);
  // The hint comes from the row because some rows colour a number and others a caption. The
  // background and frame hints are the same everywhere.
  AddColourBox(controls, row.Text.Box, {row.Text.BoxLeft, row.Top, kBoxWidth, row.Height}, design.TextColor,
               row.TextHint);
  AddEyedropper(controls, row.Back, row.Top, row.Height);
  AddColourBox(controls, row.Back.Box, {row.Back.BoxLeft, row.Top, kBoxWidth, row.Height}, design.BackColor,
               "Цвет фона");
  AddFrameChooser(controls, row, design.Frame);
  AddTransparencyField(controls, row, design.Transparency);
  // Takes its top from SideTop like the chooser, but its height from the row like the other colour
  // boxes.
  AddColourBox(controls, row.FrameBox, {527, row.SideTop, kBoxWidth, row.Height}, design.FrameColor, "Цвет рамки");
}

namespace {

// The caption is drawn in the very font that the panel chooses, so the panel doubles as a sample
// of it.
void AddFontPanel(std::vector<TControlSpec>& controls, const char* name, TPlace place, const char* caption,
                  const TFont& font) {
  TControlSpec& panel = Add(controls, TControlKind::Panel, name, place);
  panel.Caption = caption;
  panel.Alignment = TTextAlign::Center;
  panel.Font = font;
  panel.Cursor = TCursorKind::HandPoint;
  panel.Hint = "Нажмите для выбора шрифта";
}

}  // namespace

void AddElementRows(std::vector<TControlSpec>& controls) {
  const TCalendarStyle design = DefaultCalendarStyle();
  // This font serves the four rows below it, from working days to weekends. The next two panels
  // each head a single row, the weekday names and the month with the year.
  AddFontPanel(controls, "Panel3", {7, 286, 579, 27}, "Настроики отображения чисел (выбор шрифта)", design.DateFont);
  AddFontPanel(controls, "Panel1", {7, 455, 580, 27}, "Настройки отображения дней недели (выбор шрифта)",
               design.DayNameFont);
  AddFontPanel(controls, "Panel2", {7, 535, 580, 26}, "Настройки отображения месяца и года (выбор шрифта)",
               design.MonthFont);
  // The style is looked up by Kind and not by position, so entries of kRows may be reordered
  // without mixing up their colours; only the creation order changes.
  for (const TRowLayout& row : kRows) AddElementRow(controls, row, design.Elements[row.Kind]);
}

}  // namespace zorvel::table
