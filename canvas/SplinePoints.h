#pragma once

#include <QPoint>

#include <cstddef>
#include <optional>
#include <vector>

struct ItemRecord;
struct ScreenMetrics;

// Editing the points of a spline or curve. Each change leaves the item whole:
// a curve's control points, the start-of-edit copies and the box follow.

// Gives the item these anchors in order; entries that stay keep their flags.
void replaceShapePoints(ItemRecord& item, const std::vector<QPoint>& points, const ScreenMetrics& screen);
void removeShapePoint(ItemRecord& item, std::size_t index, const ScreenMetrics& screen);

// Where a point goes in between two neighbours: on the side (the closing side
// of a closed shape included) whose nearest point to the mouse is nearest,
// right after that side's first point; a spline takes that nearest point, a
// curve the mouse itself. None for an item of fewer than two points.
struct PointInsertion {
    std::size_t after = 0;
    QPoint at;
};
std::optional<PointInsertion> pointInsertion(const ItemRecord& item, QPoint mouse);
void insertShapePoint(ItemRecord& item, const PointInsertion& where, const ScreenMetrics& screen);
