#pragma once

#include <QPointF>

#include <optional>
#include <string_view>

struct ItemRecord;
struct ScreenMetrics;

// Where the caret of text editing goes: an index into the text of a text
// line, whose lines are separated by kLineSeparator. Places along a line are
// measured in canvas units from the start of the baseline, justification
// included, so that Up and Down keep the caret above or below where it stood.
namespace textcaret {

int lineStart(std::u16string_view text, int caret);
int lineEnd(std::u16string_view text, int caret);

// One line up (`lines` -1) or down (+1) at the place nearest the caret's own;
// on the first or last line the caret stays.
int nextLine(const ItemRecord& item, int caret, int lines, const ScreenMetrics& screen);

// The caret nearest a point (canvas units) inside the text's box: the line
// under it and the place in that line nearest the point. None when the point
// lies outside the box.
std::optional<int> caretAt(const ItemRecord& item, QPointF at, const ScreenMetrics& screen);

} // namespace textcaret
