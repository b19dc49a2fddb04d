#pragma once

#include "canvas/ApplyOperations.h"
#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "render/Geometry.h"

#include <numbers>

// What the apply operations share: which items an operation concerns, and
// changes that set fields of the record's body.
namespace apply::parts {

using Concerns = std::function<bool(const ItemRecord&)>;
using BodyChange = std::function<void(ItemBody&)>;

// Every kind of item a user draws.
inline bool anyItem(const ItemRecord& r)
{
    return kinds::isDrawnItem(r.body.kind);
}

inline Concerns ofKinds(std::int32_t a, std::int32_t b)
{
    return [a, b](const ItemRecord& r) { return r.body.kind == a || r.body.kind == b; };
}
inline Concerns ofKind(std::int32_t kind)
{
    return ofKinds(kind, kind);
}

inline ApplyResult changeBodies(ApplyContext& context, Concerns concerns, BodyChange change)
{
    return applyChange(context, { std::move(concerns), [change](ItemRecord& r) { change(r.body); } });
}

inline double radiansOf(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// Turns the segment's second end round its first, keeping its length.
inline void turnSecondEnd(ItemBody& b, double radians)
{
    const QPoint s(b.x1, b.y1);
    const QPoint e = pointAt(s, distanceOf(s, QPoint(b.x2, b.y2)), radians);
    b.x2 = e.x();
    b.y2 = e.y();
}

} // namespace apply::parts
