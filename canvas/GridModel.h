#pragma once

#include <QPoint>

#include <cstdint>
#include <vector>

struct HeaderBody;
struct ItemList;
struct ItemRecord;
struct ScreenMetrics;

// The directions a grid command is for, as the Grid, Anchors, Snap and Reset
// menus offer them. Horizontal is the horizontal grid: the vertical
// gridlines, which guide positions in x.
enum class GridChoice { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

constexpr bool coversX(GridChoice c) { return c == GridChoice::Horizontal || c == GridChoice::Both; }
constexpr bool coversY(GridChoice c) { return c == GridChoice::Vertical || c == GridChoice::Both; }
// The choice a pair of header switches (x, y) stands for.
constexpr GridChoice choiceOf(bool x, bool y)
{
    return static_cast<GridChoice>((x ? 1 : 0) + (y ? 2 : 0));
}
// Sets a pair of header switches from a choice.
void setSwitches(std::uint8_t& x, std::uint8_t& y, GridChoice choice);

// Gridline positions are unzoomed ruler pixels, in which the canvas's near
// edge lies at round(screenMin / zoom); item coordinates start at that edge.
std::int32_t canvasStartOnRuler(const HeaderBody& header, bool vertical);

// The point (item coordinates) moved onto the nearest live gridline in each
// direction whose snap is on, however far away it is; with equally near
// gridlines the first in the list wins. Directions without snap or without a
// live gridline keep their coordinate.
QPoint snapPoint(const ItemList& items, QPoint point);

// The drawn items (lines, text lines, shapes, clips; live ones only) with a
// defining coordinate across `vertical` gridlines within 2 pixels of the
// item coordinate `at`: what a gridline there carries when it moves.
std::vector<ItemRecord*> itemsOnGridline(const ItemList& items, bool vertical, std::int32_t at);

// Gridline edits. Each replaces the live grid record by a new version as one
// undoable edit, and does nothing (false) when the drawing has no header or
// grid record or the edit would change nothing. `vertical` picks the
// vertical gridlines (x), else the horizontal ones (y); `index` counts in the
// grid record's list of that direction.
bool insertGridline(ItemList& items, const ScreenMetrics& screen, bool vertical, std::int32_t position);
bool deleteGridline(ItemList& items, const ScreenMetrics& screen, bool vertical, int index);
// Equal distances of the density for the chosen directions, none on the
// canvas's near edge, as one edit.
bool resetGridlines(ItemList& items, const ScreenMetrics& screen, GridChoice directions);
// A new grid from the densities (the first gridline on the edge) for the
// chosen directions, as one edit.
bool rebuildGridlines(ItemList& items, const ScreenMetrics& screen, GridChoice directions);
// Moves a gridline to `position` (never before 0). The items it carries
// (itemsOnGridline at its old place) move by the same distance in the same
// edit; the selection stays as it was. Returns whether anything moved.
bool moveGridline(ItemList& items, const ScreenMetrics& screen, bool vertical, int index, std::int32_t position);
