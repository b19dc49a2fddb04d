/*
 * Chooses the pointer shape from a handle hit: the arrow when nothing is hit and the four-way move
 * for most handles. A single, unturned picture clip instead gets diagonal, vertical or horizontal
 * resize arrows on its corner and side handles.
 */
#include "canvas/HoverCursor.h"

#include "model/ItemKinds.h"
#include "model/ItemRecord.h"

Qt::CursorShape hoverCursor(const ItemList& list, const std::optional<HandleHit>& hit)
{
    if (!hit || !hit->item)
        return Qt::ArrowCursor;
    const ItemBody& b = hit->item->body;
    const bool clipHandle = hit->code >= handlecode::kClipFirst && hit->code <= handlecode::kClipLast;
    if (!clipHandle || b.kind != kinds::kClip || b.clipRotation != 0.0 || !singleSelection(list))
        return Qt::SizeAllCursor;
    // The default case covers codes 106 and 108, the right and left sides; on a round clip these
    // are its right and left points.
    switch (hit->code) {
    case handlecode::kClipFirst: // top left
    case handlecode::kClipFirst + 2: // bottom right
        return Qt::SizeFDiagCursor;
    case handlecode::kClipFirst + 1: // top right
    case handlecode::kClipFirst + 3: // bottom left
        return Qt::SizeBDiagCursor;
    case handlecode::kClipSideFirst: // top, or a round clip's bottom
    case handlecode::kClipSideFirst + 2:
        return Qt::SizeVerCursor;
    default:
        return Qt::SizeHorCursor;
    }
}
