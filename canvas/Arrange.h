#pragma once

#include "model/ItemRecord.h"

#include <QPoint>
#include <Qt>

#include <vector>

struct ItemList;
struct ScreenMetrics;

// Lining up and spacing out the selection. A unit is one selected item, or
// one group with its frame: a group moves as a whole.

enum class Alignment { Left, Centre, Right, Top, Middle, Bottom };

struct SelectionUnit {
    std::vector<ItemRecord*> records;
    UnitBox box; // the members' outlines, frames left out
};

// The selected items' units in list order, each boxed by its outlines.
std::vector<SelectionUnit> selectionUnits(const ItemList& list, const ScreenMetrics& screen);

// How far each box moves so that all share the edge or centre line: the
// leftmost left edge, the rightmost right edge, or the middle of the box
// around them all (and the same upright).
std::vector<QPoint> alignOffsets(const std::vector<UnitBox>& boxes, Alignment how);

// How far each box moves so that the gaps between neighbours (in order of
// their left or top edges) are equal; the first box stays, and so does the
// far edge of the last.
std::vector<QPoint> distributeOffsets(const std::vector<UnitBox>& boxes, Qt::Orientation along);
