#pragma once

#include "canvas/ApplySelection.h"

#include <QString>

#include <cstdint>
#include <functional>

struct ShadowPreset;
struct custPatternRec_t;

// The changes the property panels make to the selected items. Each lifts the
// selection as one undo step (none when nothing would change), changes the
// selected items it concerns and reports the area to repaint. "All" below
// means every kind of item a user draws: text lines, lines, shapes and clips.
namespace apply {

// Pies and arcs: the kind (kinds::kPie or kinds::kArc).
ApplyResult setPieOrArc(ApplyContext& context, std::int32_t kind);
// Squares and rectangles: the kind. A rectangle becomes the square on its
// first side, on the side the rectangle lay; a square keeps its corners.
ApplyResult setSquareOrRectangle(ApplyContext& context, std::int32_t kind);
// Circles and ellipses: the kind. An ellipse becomes the circle of its main
// half-axis; a circle becomes an ellipse of the same outline.
ApplyResult setCircleOrEllipse(ApplyContext& context, std::int32_t kind);
// Stars and polygons: the number of spikes or sides.
ApplyResult setSides(ApplyContext& context, std::int32_t sides);
// Splines and curves: open (kinds::kOpen), closed or solid.
ApplyResult setShapeVariant(ApplyContext& context, std::int32_t variant);

// All: the line colour. Clips: the frame colour.
ApplyResult setLineColor(ApplyContext& context, std::int32_t color);
ApplyResult setFrameColor(ApplyContext& context, std::int32_t color);
// The colour of a selection of several kinds in one step: the line colour of
// all, and the text colour of text lines.
ApplyResult setLineAndTextColor(ApplyContext& context, std::int32_t color);
// All: the 3-D surface, the fill colour, the line weight, the outline weight.
ApplyResult setSurface(ApplyContext& context, std::int32_t surface);
ApplyResult setFillColor(ApplyContext& context, std::int32_t fill);
ApplyResult setLineWeight(ApplyContext& context, double weightMm);
ApplyResult setOutlineWeight(ApplyContext& context, double weightMm);
// All, clips, text lines: the shadow's elevation, fade and lightness.
ApplyResult setShadow(ApplyContext& context, const ShadowPreset& shadow);
ApplyResult setClipShadow(ApplyContext& context, const ShadowPreset& shadow);
ApplyResult setTextShadow(ApplyContext& context, const ShadowPreset& shadow);
// Clips: the frame weight; the frame is on when it is not 0.
ApplyResult setFrameWeight(ApplyContext& context, double weightMm);
// Clips: saturation, contrast and lightness as they are to be stored.
ApplyResult setClipAdjustments(
    ApplyContext& context, std::int32_t saturation, std::int32_t contrast, std::int32_t lightness);

// All: a built-in line pattern (0 solid ... 4 phantom), or a user's pattern,
// whose definition the drawing takes in when it has none with its dashes.
ApplyResult setLinePattern(ApplyContext& context, std::int32_t pattern);
ApplyResult setCustomLinePattern(ApplyContext& context, const custPatternRec_t& pattern);
// Lines: the preset direction in degrees (negative: any); a line that takes
// a direction keeps its first point and its length.
ApplyResult setDirection(ApplyContext& context, double degrees);

// Text lines: the field; the baseline follows the new width of the text,
// anchored by the justification (start, middle or end).
ApplyResult setTextColor(ApplyContext& context, std::int32_t color);
ApplyResult setFontName(ApplyContext& context, const QString& name);
ApplyResult setCharSet(ApplyContext& context, std::int32_t charSet);
ApplyResult setFontSize(ApplyContext& context, std::int32_t points);
ApplyResult setFontWeight(ApplyContext& context, std::int32_t weight);
// Which style: 1 italic, 2 underline, 3 strikeout (value 0 or 1), 4 the
// justification (1 left, 2 centre, 3 right).
enum class FontStyle { Italic = 1, Underline = 2, StrikeOut = 3, Justification = 4 };
ApplyResult setFontStyle(ApplyContext& context, FontStyle style, std::int32_t value);
// Text lines: a preset angle in degrees; the text turns to it round its
// first point. Negative ("Any angle") frees the angle and leaves it as it is.
ApplyResult setTextAngle(ApplyContext& context, double degrees);

} // namespace apply

// An apply operation as the panels hand it to a document window.
using ApplyOperation = std::function<ApplyResult(ApplyContext&)>;
