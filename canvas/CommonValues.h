#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

struct ItemList;

// What an item page shows for a property whose selected items disagree.
namespace mixed {
inline constexpr std::int32_t kColor = -1;
inline constexpr std::int32_t kFill = -3;
inline constexpr double kWeight = -1.0;
inline constexpr double kDirection = -2.0;
inline constexpr std::int32_t kPresetAngle = -2;
inline constexpr std::int32_t kInteger = -1;
} // namespace mixed

// A line pattern as the lists compare it: a built-in number, or a user's
// pattern by its dash and space lengths (so that two drawings' definitions of
// one pattern count as the same).
struct LinePatternValue {
    std::int32_t builtIn = 0; // -1 for a user's pattern
    std::vector<double> lengths; // millimetres, a user's pattern only

    bool operator==(const LinePatternValue& other) const;
};

// The values the selected items share, taken over every selected live item
// other than group frames from the items that have the property; a property
// on which two items differ holds its mixed marker (above), a pattern none.
struct CommonValues {
    int count = 0;
    bool hasText = false;
    bool hasLineOrShape = false;
    bool hasClip = false;

    std::int32_t kind = mixed::kInteger;
    // Lines, shapes and clips (a clip's frame colour and weight).
    std::int32_t lineColor = mixed::kColor;
    double lineWeight = mixed::kWeight;
    // The colour a selection of several kinds shows: a text line's text
    // colour, any other item's line colour.
    std::int32_t color = mixed::kColor;
    // Lines and shapes.
    std::int32_t fillColor = mixed::kFill;
    double outlineWeight = mixed::kWeight;
    std::optional<LinePatternValue> pattern;
    // Lines.
    double direction = mixed::kDirection;
    // All.
    std::int32_t surface = mixed::kInteger;
    std::int32_t shadowElevation = mixed::kInteger;
    std::int32_t shadowFade = mixed::kInteger;
    std::int32_t shadowLightness = mixed::kInteger;
    // Stars and polygons; splines and curves.
    std::int32_t sides = mixed::kInteger;
    std::int32_t shapeVariant = mixed::kInteger;
    // Text lines; the font name is empty when mixed.
    std::int32_t textColor = mixed::kColor;
    QString fontName;
    std::int32_t charSet = mixed::kInteger;
    std::int32_t fontSize = mixed::kInteger;
    std::int32_t fontWeight = mixed::kInteger;
    std::int32_t italic = mixed::kInteger;
    std::int32_t underline = mixed::kInteger;
    std::int32_t strikeOut = mixed::kInteger;
    std::int32_t justification = mixed::kInteger;
    std::int32_t textAngle = mixed::kInteger; // tenths of a degree
    std::int32_t presetTextAngle = mixed::kPresetAngle; // degrees, -1 any
    // Clips. Empty when mixed: every integer is a possible adjustment.
    std::optional<std::int32_t> saturation;
    std::optional<std::int32_t> contrast;
    std::optional<std::int32_t> lightness;
};

CommonValues commonValues(const ItemList& items);
