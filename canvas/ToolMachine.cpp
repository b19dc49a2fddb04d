/*
 * Turns the mouse and keys of one document window into drawing-tool points and item requests.
 * press, hold, move, release and key each return a ToolOutcome, and points_ and count_ are the
 * state they share. The tool's family decides how many releases an item takes: two for lines and
 * two-point shapes, three for three-point shapes, and any number for chains until Shift, Enter or
 * Close. A press starts the hold timer so that hold() can take the press as the first point, which
 * makes press-drag-release work as well as click-click. makeFrom turns the collected points into a
 * request and clears them; band() previews the same request with the mouse as its last point.
 */
#include "canvas/ToolMachine.h"

#include "model/ItemKinds.h"

#include <utility>

namespace {

// An ellipse's axis must have a length: an axis end on the centre is put
// this far below it.
constexpr int kEllipseAxisFallback = 10;

} // namespace

void ToolMachine::choose(EditMode mode, int splineShape, int curveShape)
{
    // Choosing a tool also clears keysHelpShown_, so the first added chain point of the new tool
    // shows its keys page again.
    mode_ = mode;
    splineShape_ = splineShape;
    curveShape_ = curveShape;
    keysHelpShown_ = false;
    reset();
}

void ToolMachine::reset()
{
    count_ = 0;
    points_.clear();
    textBox_ = false;
    textMade_ = false;
}

void ToolMachine::continueChain(EditMode mode, std::vector<QPoint> points, int shape)
{
    // choose() resets the points, so they are put back afterwards; count_ matches their number,
    // and chainShape_ is what shape() gives for the two adding modes.
    choose(mode, splineShape_, curveShape_);
    chainShape_ = shape;
    count_ = static_cast<int>(points.size());
    points_ = std::move(points);
    // The keys' help was shown as the adding began.
    keysHelpShown_ = true;
}

bool ToolMachine::isDrawingTool() const
{
    return family() != Family::None;
}

ToolMachine::Family ToolMachine::family() const
{
    switch (mode_) {
    case EditMode::Line:
        return Family::Line;
    case EditMode::Text:
        return Family::Text;
    case EditMode::Square:
    case EditMode::Circle:
    case EditMode::Polygon:
        return Family::TwoPoint;
    case EditMode::Triangle:
    case EditMode::Rectangle:
    case EditMode::Ellipse:
    case EditMode::Star:
    case EditMode::Pie:
    case EditMode::Arc:
        return Family::ThreePoint;
    case EditMode::Spline:
    case EditMode::Solid:
    case EditMode::Curve:
    case EditMode::Oblong:
    case EditMode::AddSplinePoints:
    case EditMode::AddCurvePoints:
        return Family::Chain;
    default:
        return Family::None;
    }
}

std::int32_t ToolMachine::kind() const
{
    // The adding modes make splines or curves whatever the table holds for them; otherwise the
    // table row's kind, or 0 without a row.
    if (mode_ == EditMode::AddSplinePoints)
        return kinds::kSpline;
    if (mode_ == EditMode::AddCurvePoints)
        return kinds::kCurve;
    const ToolInfo* tool = toolOfEditMode(mode_);
    return tool ? tool->itemKind : 0;
}

int ToolMachine::shape() const
{
    // The adding modes keep the continued item's shape; otherwise a table shape of 0 or more wins,
    // and -1 falls back to the settings: curveShape_ for the curve tool, splineShape_ for every
    // other.
    if (mode_ == EditMode::AddSplinePoints || mode_ == EditMode::AddCurvePoints)
        return chainShape_;
    const ToolInfo* tool = toolOfEditMode(mode_);
    if (tool && tool->shape >= 0)
        return tool->shape;
    return mode_ == EditMode::Curve ? curveShape_ : splineShape_;
}

ToolOutcome ToolMachine::press(QPoint at, bool ctrl)
{
    ToolOutcome o;
    if (!isDrawingTool())
        return o;
    o.used = true;
    // Ctrl leaves the tool for Select and drops its points; the band is redrawn to erase it.
    if (ctrl) {
        // Ctrl starts an area selection, which belongs to the pointer.
        mode_ = EditMode::Select;
        reset();
        o.bandChanged = true;
        return o;
    }
    // The solid tool takes its points on releases only.
    if (mode_ == EditMode::Solid && count_ > 0)
        return o;
    mouse_ = at;
    downPoint_ = at;
    buttonDown_ = true;
    // A text whose start is no longer pending (none yet, or its box or line
    // was made) gives way to a new one.
    if (mode_ == EditMode::Text && (count_ != 1 || textMade_)) {
        reset();
        o.resetText = true;
        o.bandChanged = true;
    }
    // The hold timer is started unless a shape tool already has points; lines and texts always
    // start it, and after the text reset above count_ is 0.
    const bool shapeWithPoints
        = (family() == Family::TwoPoint || family() == Family::ThreePoint || family() == Family::Chain)
        && count_ > 0;
    o.startHold = !shapeWithPoints;
    return o;
}

ToolOutcome ToolMachine::hold()
{
    ToolOutcome o;
    // Only a press still held with no points yet becomes the first point; a suppressed press or a
    // tool with points ignores the timer.
    if (!buttonDown_ || suppressUntilUp_ || count_ != 0 || !isDrawingTool())
        return o;
    // Held long enough: the press is the first point, the release will be the second.
    points_ = { downPoint_ };
    count_ = 1;
    o.used = true;
    o.bandChanged = true;
    return o;
}

ToolOutcome ToolMachine::move(QPoint at)
{
    ToolOutcome o;
    mouse_ = at;
    // The band is redrawn only while there are points and a band to draw; a made text has none.
    o.bandChanged = count_ >= 1 && band().has_value();
    return o;
}

ToolOutcome ToolMachine::makeFrom(std::vector<QPoint> points, int itemShape)
{
    ToolOutcome o;
    o.used = true;
    o.bandChanged = true;
    o.make = ToolItemRequest { kind(), std::move(points), itemShape };
    // The made-item help page is shown only while its own switch is on.
    if (const ToolInfo* tool = toolOfEditMode(mode_); tool && tool->madeHelp != Page::None) {
        o.page = tool->madeHelp;
        o.onlyIfOn = tool->madeHelp;
    }
    count_ = 0;
    points_.clear();
    return o;
}

ToolOutcome ToolMachine::release(QPoint at, bool shift)
{
    ToolOutcome o;
    mouse_ = at;
    buttonDown_ = false;
    if (!isDrawingTool())
        return o;
    o.used = true;
    if (suppressUntilUp_) {
        suppressUntilUp_ = false;
        return o;
    }
    // With no points, a release without the hold timer firing is the first point (click-click).
    // For text, the made-text help page shows while its switch is on, else TextPlaced.
    if (count_ == 0) {
        points_ = { at };
        count_ = 1;
        o.bandChanged = true;
        if (mode_ == EditMode::Text) {
            o.page = toolInfo(Tool::Text).madeHelp;
            o.onlyIfOn = o.page;
            o.fallback = Page::TextPlaced;
        }
        return o;
    }
    // A release on the previous point adds nothing: no item of zero size.
    const bool repeated = !points_.empty() && at == points_.back();
    switch (family()) {
    case Family::Line:
    case Family::TwoPoint:
        if (repeated)
            return o;
        return makeFrom({ points_.front(), at }, 0);
    case Family::Text:
        // A second release elsewhere fixes the text box's baseline end; a release on the start, or
        // any later release, changes nothing.
        if (count_ == 1 && !repeated) {
            points_ = { points_.front(), at };
            textBox_ = true;
            count_ = 2;
            o.bandChanged = true;
        }
        return o;
    case Family::ThreePoint:
        return releaseThreePoint(at);
    case Family::Chain:
        return releaseChain(at, shift);
    case Family::None:
        break;
    }
    return o;
}

ToolOutcome ToolMachine::releaseThreePoint(QPoint at)
{
    ToolOutcome o;
    o.used = true;
    if (count_ == 1) {
        // An ellipse's second point on the first is moved down kEllipseAxisFallback: a first point
        // (50,50) clicked twice gives (50,60). Other tools ignore the repeat.
        if (mode_ == EditMode::Ellipse && at == points_.front())
            at = points_.front() + QPoint(0, kEllipseAxisFallback);
        else if (at == points_.back())
            return o;
        points_.push_back(at);
        count_ = 2;
        o.bandChanged = true;
        return o;
    }
    // The third release must differ from the second point, else nothing is made.
    if (at == points_.back())
        return o;
    return makeFrom({ points_[0], points_[1], at }, 0);
}

ToolOutcome ToolMachine::releaseChain(QPoint at, bool shift)
{
    ToolOutcome o;
    o.used = true;
    const bool repeated = at == points_.back();
    // With Shift the release ends the chain: one fixed point and a Shift-release elsewhere make a
    // two-point item; a Shift-release on the only fixed point makes nothing.
    if (shift) {
        // Shift makes this release the final point.
        std::vector<QPoint> points = points_;
        if (!repeated)
            points.push_back(at);
        if (points.size() < 2)
            return o;
        return makeFrom(std::move(points), shape());
    }
    if (repeated)
        return o;
    // count_ is not increased per added point: for a chain it only marks that points exist.
    points_.push_back(at);
    o.bandChanged = true;
    // The keys page shows once per tool choice, at the second fixed point.
    if (!keysHelpShown_) {
        keysHelpShown_ = true;
        if (const ToolInfo* tool = toolOfEditMode(mode_)) {
            o.page = tool->keysHelp;
            o.onlyIfOn = o.page;
        }
    }
    return o;
}

ToolOutcome ToolMachine::key(ToolKey key)
{
    ToolOutcome o;
    if (!isDrawingTool())
        return o;
    if (family() == Family::Chain)
        return chainKey(key);
    // Other families only react to Escape, and only while points are pending.
    if (key != ToolKey::Escape || count_ == 0)
        return o;
    // Esc drops the pending points; the rest of a held press is ignored.
    if (buttonDown_)
        suppressUntilUp_ = true;
    o.resetText = mode_ == EditMode::Text;
    reset();
    o.used = true;
    o.bandChanged = true;
    return o;
}

ToolOutcome ToolMachine::chainKey(ToolKey key)
{
    ToolOutcome o;
    if (count_ == 0)
        return o;
    // Continuing an existing item has no tool page to go back to.
    const ToolInfo* tool = toolOfEditMode(mode_);
    const Page toolPage = tool ? tool->page : Page::None;
    o.used = true;
    o.bandChanged = true;
    switch (key) {
    case ToolKey::Backspace:
        // The floating point takes the last fixed point's place.
        points_.pop_back();
        if (points_.empty()) {
            reset();
            o.page = toolPage;
        }
        return o;
    case ToolKey::Enter:
        // The floating point is dropped; what is fixed is the item.
        if (points_.size() >= 2)
            return makeFrom(points_, shape());
        reset();
        return o;
    case ToolKey::Close:
        // Close needs an open shape and at least three fixed points (three fixed points give 4 >
        // 3); otherwise the key is not the tool's and goes further.
        if (shape() != kinds::kOpen || points_.size() + 1 <= 3) {
            o.used = false;
            o.bandChanged = false;
            return o;
        }
        return makeFrom(points_, kinds::kClosed);
    case ToolKey::Escape:
        if (buttonDown_)
            suppressUntilUp_ = true;
        reset();
        o.page = toolPage;
        // Escape shows the tool page only while the keys help switch is on.
        o.onlyIfOn = tool ? tool->keysHelp : Page::None;
        return o;
    }
    return o;
}

std::optional<QPoint> ToolMachine::textBoxEnd() const
{
    if (mode_ != EditMode::Text || !textBox_ || points_.size() < 2)
        return std::nullopt;
    return points_[1];
}

void ToolMachine::textMade()
{
    // count_ 2 makes the next press see count_ != 1 and start a new text, and textMade_ hides the
    // band.
    textMade_ = true;
    count_ = 2;
}

std::optional<ToolBand> ToolMachine::band() const
{
    if (count_ == 0 || !isDrawingTool() || points_.empty())
        return std::nullopt;
    const QPoint first = points_.front();
    const auto segment = [&](QPoint a, QPoint b) {
        return ToolBand { { kinds::kLine, { a, b }, 0 }, false };
    };
    switch (family()) {
    case Family::Line:
        return segment(first, mouse_);
    case Family::Text:
        if (textMade_)
            return std::nullopt;
        return ToolBand { { kinds::kText, { first, textBox_ ? points_[1] : mouse_ }, 0 }, false };
    case Family::TwoPoint:
        return ToolBand { { kind(), { first, mouse_ }, 0 }, false };
    case Family::ThreePoint:
        if (count_ == 1) {
            if (mode_ == EditMode::Star)
                return ToolBand { { kind(), { first, mouse_, first + (mouse_ - first) / 2 }, 0 }, false };
            return segment(first, mouse_);
        }
        return ToolBand { { kind(), { first, points_[1], mouse_ }, 0 },
            mode_ == EditMode::Pie || mode_ == EditMode::Arc };
    case Family::Chain: {
        // A chain's band is its fixed points plus the mouse as the floating point; only curves
        // draw guides.
        std::vector<QPoint> points = points_;
        points.push_back(mouse_);
        return ToolBand { { kind(), std::move(points), shape() }, kind() == kinds::kCurve };
    }
    case Family::None:
        break;
    }
    return std::nullopt;
}
