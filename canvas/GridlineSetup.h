#pragma once

#include <cstdint>

struct Gridline;
struct HeaderBody;
struct ItemRecord;

// A gridline at position p (unzoomed ruler pixels) with its anchor rectangle:
// for a vertical gridline (x) p - 3 .. p + 4 across and 1 .. 12 down the top
// strip, for a horizontal one the same turned.
Gridline gridlineAt(bool vertical, std::int32_t p);
// The position a gridline's anchor rectangle stands for.
std::int32_t positionOf(const Gridline& g, bool vertical);

// Where the canvas's near edge lies on the unzoomed ruler: round(screenMin /
// zoom). Gridline positions minus this are item coordinates.
std::int32_t canvasStartOnRuler(const HeaderBody& header, bool vertical);

// Replaces the gridlines of one direction by gridlines at equal distances
// of the density (in pixels) from the canvas's near edge, for k = firstStep
// .. trunc(canvas size / density). Nothing is made for a density that is not
// positive or a canvas that would need absurdly many.
void makeGridlines(const HeaderBody& header, ItemRecord& grid, bool vertical, int firstStep);

// Gridlines of a new drawing: vertical ones at screenMinX + k x step for
// k = 0 .. trunc(canvasWidth / gridDensityX), horizontal ones likewise from
// screenMinY (step = the density in pixels), so the first lies on the edge.
void makeNewGridlines(const HeaderBody& header, ItemRecord& grid);

// After the canvas grew by a ruler-end drag: adds gridlines at the grid steps
// beyond the last existing one and below the canvas's new far edge.
void growGridlines(const HeaderBody& header, ItemRecord& grid, bool horizontalRuler);

// After the canvas's left (top) edge moved by `shift` unzoomed pixels: moves
// every gridline of that direction with it, and further so that none lies
// before 0.
void shiftGridlines(ItemRecord& grid, bool horizontalRuler, std::int32_t shift);
