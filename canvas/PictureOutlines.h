#pragma once

#include "model/ItemList.h"

#include <QPoint>
#include <QPointF>
#include <QSize>

#include <optional>
#include <vector>

struct ItemRecord;

// The clips outlined in the picture dialog, in source pixels: rectangles with
// corners (x1, y1)-(x2, y2) and their box, and circles with centre (x1, y1)
// through the rim point (x2, y2). The list keeps its own undo history the way
// a drawing does: a finished outline, an erase and a moved mark are one step
// each, superseded and erased outlines stay in the list hidden.
class PictureOutlines {
public:
    // The marks of a selected outline, by code.
    enum Mark {
        Centre = 0,
        TopLeft = 1,
        TopRight,
        BottomRight,
        BottomLeft,
        Top = 5, // a side's middle, or the rim of a circle above its centre
        Right,
        Bottom,
        Left,
    };
    struct MarkAt {
        Mark mark;
        QPoint at;
    };

    PictureOutlines() = default;
    PictureOutlines(const PictureOutlines&) = delete;
    PictureOutlines& operator=(const PictureOutlines&) = delete;

    // Appends an outline as one step, selected alone; null (and nothing
    // recorded) for a rectangle without width or height or a circle whose
    // radius rounds to 0. Rectangles are held to `bounds`, circles' centres
    // too; a circle may reach beyond the picture.
    ItemRecord* addRectangle(QPoint corner, QPoint opposite, QSize bounds);
    ItemRecord* addRound(QPoint centre, QPoint rim, QSize bounds);
    // An outline the list starts with (a clip's own boundary), selected; no
    // step undoes it.
    ItemRecord* addInitial(bool round, QPoint first, QPoint second, QSize bounds);

    // The live outline whose edge is nearest `at`, within `tolerance`; the
    // later one of two as near.
    ItemRecord* outlineAt(QPointF at, double tolerance) const;
    void select(ItemRecord* outline); // null deselects
    void selectLast();
    ItemRecord* selected() const;

    static std::vector<MarkAt> marks(const ItemRecord& outline);
    // The mark of the selected outline within `tolerance` of `at`.
    std::optional<Mark> markAt(QPointF at, double tolerance) const;
    // The selected outline with `mark` moved to `to`, as it would be after
    // moveMark; for showing the drag.
    static void placeMark(ItemRecord& outline, Mark mark, QPoint to, QSize bounds);
    // Moves a mark of the selected outline as one step; false when nothing changed.
    bool moveMark(Mark mark, QPoint to, QSize bounds);

    // Erases the selected outline as one step; false when none is selected.
    bool eraseSelected();
    bool canUndo() const;
    bool canRedo() const;
    // Each leaves nothing selected; false when there was nothing to do.
    bool undo();
    bool redo();

    // The live outlines in list order.
    std::vector<const ItemRecord*> live() const;
    const ItemRecord* lastLive() const;
    int liveRectangles() const;
    int liveRounds() const;
    const ItemList& list() const { return list_; }

    // A rectangle's box or a circle's radius, from its points.
    static int radiusOf(const ItemRecord& outline);
    static bool isRound(const ItemRecord& outline);

private:
    ItemList list_;
};
