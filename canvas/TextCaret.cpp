/*
 * Moves a text caret between lines and finds the caret under a point, working on character indexes
 * into the item's text. Lines are spans split at kLineSeparator. A caret's place along the
 * baseline is the line's justification offset plus the width of the text before it, and nearestIn
 * picks the index whose place is closest to a target. nextLine uses the place on the current line
 * as the target, and caretAt uses a point turned into the text's frame.
 */
#include "canvas/TextCaret.h"

#include "base/ScreenMetrics.h"
#include "model/ItemRecord.h"
#include "platform/TextFont.h"
#include "render/Geometry.h"
#include "render/TextRendering.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace textcaret {

namespace {

    constexpr int kJustifyCentre = 2;
    constexpr int kJustifyRight = 3;

    struct Span {
        int start = 0;
        int end = 0; // one past the line's last character
    };

    // There is always at least one span: empty text gives {0, 0}, and a separator at the end gives
    // an empty last line. Text of two characters, a separator and one more gives {0, 2} and {3,
    // 4}.
    std::vector<Span> linesOf(std::u16string_view text)
    {
        std::vector<Span> lines;
        int start = 0;
        for (int i = 0; i <= int(text.size()); ++i)
            if (i == int(text.size()) || text[std::size_t(i)] == kLineSeparator) {
                lines.push_back({ start, i });
                start = i + 1;
            }
        return lines;
    }

    // A caret on a separator belongs to the line it ends; a caret past the text falls to the last
    // line.
    int lineIndexOf(const std::vector<Span>& lines, int caret)
    {
        for (std::size_t k = 0; k < lines.size(); ++k)
            if (caret <= lines[k].end)
                return int(k);
        return int(lines.size()) - 1;
    }

    std::u16string_view part(std::u16string_view text, int from, int to)
    {
        return text.substr(std::size_t(from), std::size_t(to - from));
    }

    double baselineLength(const ItemRecord& item)
    {
        const ItemBody& b = item.body;
        return distanceOf({ b.x1, b.y1 }, { b.x2, b.y2 });
    }

    // How far a line starts along the baseline: a centred or right-justified
    // line shorter than the baseline moves along it.
    double lineOffset(const ItemRecord& item, std::u16string_view line, const ScreenMetrics& screen)
    {
        const int justification = item.body.justification;
        if (justification != kJustifyCentre && justification != kJustifyRight)
            return 0.0;
        const double w = lineWidth(item, line, 1.0, screen), l = baselineLength(item);
        // A line as long as the baseline or longer starts at the baseline's start.
        if (w >= l)
            return 0.0;
        return justification == kJustifyCentre ? (l - w) / 2.0 : l - w;
    }

    double placeOf(const ItemRecord& item, std::u16string_view text, Span line, int caret, const ScreenMetrics& screen)
    {
        return lineOffset(item, part(text, line.start, line.end), screen)
            + lineWidth(item, part(text, line.start, caret), 1.0, screen);
    }

    // Each index of the line is measured, its end included; the strict < keeps the earlier index
    // on a tie.
    int nearestIn(const ItemRecord& item, std::u16string_view text, Span line, double along, const ScreenMetrics& screen)
    {
        int best = line.start;
        double bestGap = 0.0;
        for (int c = line.start; c <= line.end; ++c) {
            const double gap = std::abs(placeOf(item, text, line, c, screen) - along);
            if (c == line.start || gap < bestGap) {
                best = c;
                bestGap = gap;
            }
        }
        return best;
    }

} // namespace

// The caret is not clamped here; one past the text counts as on the last line.
int lineStart(std::u16string_view text, int caret)
{
    const std::vector<Span> lines = linesOf(text);
    return lines[std::size_t(lineIndexOf(lines, caret))].start;
}

int lineEnd(std::u16string_view text, int caret)
{
    const std::vector<Span> lines = linesOf(text);
    return lines[std::size_t(lineIndexOf(lines, caret))].end;
}

int nextLine(const ItemRecord& item, int caret, int lines, const ScreenMetrics& screen)
{
    const std::u16string_view text = itemText(item);
    const std::vector<Span> spans = linesOf(text);
    caret = std::clamp(caret, 0, int(text.size()));
    const int k = lineIndexOf(spans, caret);
    const int to = k + lines;
    // Moving above the first line or below the last leaves the caret where it is.
    if (to < 0 || to >= int(spans.size()))
        return caret;
    // The caret keeps its place along the baseline and lands on the nearest index of the target
    // line.
    const double along = placeOf(item, text, spans[std::size_t(k)], caret, screen);
    return nearestIn(item, text, spans[std::size_t(to)], along, screen);
}

std::optional<int> caretAt(const ItemRecord& item, QPointF at, const ScreenMetrics& screen)
{
    const std::u16string_view text = itemText(item);
    const std::vector<Span> spans = linesOf(text);
    const TextFont font(makeTextFont(item, 1.0), screen.dpiY);
    const double h = lineHeight(item, screen);
    const double t = item.body.textAngle / 10.0 * std::numbers::pi / 180.0;
    // The point in the text's own frame: along the baseline, and up from it.
    const QPointF rel = at - QPointF(item.body.x1, item.body.y1);
    // With t = 0, along is rel.x and up is -rel.y, so up points toward smaller y.
    const double along = rel.x() * std::cos(t) - rel.y() * std::sin(t);
    const double up = -rel.x() * std::sin(t) - rel.y() * std::cos(t);
    const int n = int(spans.size());
    const double bottom = -font.descent();
    // The point must lie between the descent below the baseline and n line heights above that; a
    // line height of zero or less finds nothing.
    if (up < bottom || up > bottom + n * h || h <= 0)
        return std::nullopt;
    // The reach is the baseline or the widest line, whichever is longer.
    double reach = baselineLength(item);
    for (const Span& s : spans)
        reach = std::max(reach, double(lineWidth(item, part(text, s.start, s.end), 1.0, screen)));
    if (along < 0 || along > reach)
        return std::nullopt;
    // The last line stands on the baseline; the others above it.
    const int fromBottom = std::clamp(int(std::floor((up - bottom) / h)), 0, n - 1);
    return nearestIn(item, text, spans[std::size_t(n - 1 - fromBottom)], along, screen);
}

} // namespace textcaret
