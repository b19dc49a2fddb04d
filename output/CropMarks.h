#pragma once

class Bitmap24;
struct DeviceGeometry;
struct SheetLayout;

// Marks to cut a card sheet along: at every column edge a short black line
// above and below the grid, at every row edge one left and right of it,
// starting a little way out from the cards and their bleed so that no mark
// touches a card. Marks that find no room in the margin are left out.
void drawCropMarks(Bitmap24& sheet, const SheetLayout& layout, const DeviceGeometry& device);
