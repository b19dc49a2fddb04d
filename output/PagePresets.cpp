/*
 * Links the preset table rows from presetRows to the setup's current text set. applyPreset writes
 * a row's texts in the shape that presetKind picks. matchPreset reads the set and each row back as
 * numbers through parsePageMeasure and compares them within a small tolerance, so a set typed by
 * hand still finds its entry. Orientation is handled by swapping width and height pairs when
 * writing and by transposing whole Values when matching.
 */
#include "output/PagePresets.h"

#include "output/PageMeasure.h"
#include "output/PresetTable.h"

#include <cmath>
#include <optional>
#include <utility>

namespace {

using Number = std::optional<double>;

QString textOf(const char* text)
{
    // A null text in the table becomes an empty string.
    return text ? QString::fromUtf8(text) : QString();
}

Number lengthOf(const QString& text, int units)
{
    const PageMeasure m = parsePageMeasure(text, units);
    // An unreadable text becomes nullopt, and same() is false whenever either side is nullopt, so
    // it matches nothing, not even another unreadable text.
    return m.ok ? Number(m.value) : std::nullopt;
}

Number countOf(const QString& text)
{
    const QString t = text.trimmed();
    // An empty count reads as 0, so "" matches a table count of "0".
    if (t.isEmpty())
        return 0.0;
    bool ok = false;
    const int v = t.toInt(&ok);
    // The whole trimmed text must be an integer: "2.5" is unreadable.
    return ok ? Number(v) : std::nullopt;
}

bool same(Number a, Number b)
{
    // The tolerance absorbs decimal parsing error, so 210 and 210.00001 count as equal.
    return a && b && std::abs(*a - *b) < 0.0001;
}

bool samePair(Number a1, Number a2, Number b1, Number b2)
{
    return same(a1, b1) && same(a2, b2);
}

// A set, or an entry, read as the numbers that matching compares.
struct Values {
    Number paperWidth, paperHeight, cardWidth, cardHeight, leftMargin, topMargin, rows, columns, rowGap,
        columnGap;
    // Folds compare exactly as 0 or 1.
    int rowFold = 0, columnFold = 0;
};

Values valuesOf(const miry_t& m, int units)
{
    return { lengthOf(m.paperWidth, units), lengthOf(m.paperHeight, units), lengthOf(m.cardWidth, units),
        lengthOf(m.cardHeight, units), lengthOf(m.leftMargin, units), lengthOf(m.topMargin, units),
        countOf(m.rows), countOf(m.columns), lengthOf(m.rowGap, units), lengthOf(m.columnGap, units),
        m.rowFold, m.columnFold };
}

Values valuesOf(const PresetRow& row, int units)
{
    const auto length = [units](const char* t) { return lengthOf(textOf(t), units); };
    return { length(row.paper.first), length(row.paper.second), length(row.card.first),
        length(row.card.second), length(row.margins.left), length(row.margins.top),
        countOf(textOf(row.counts.first)), countOf(textOf(row.counts.second)), length(row.gaps.first),
        length(row.gaps.second), row.rowFold ? 1 : 0, row.columnFold ? 1 : 0 };
}

// The entry as it reads after turning the sheet: every horizontal value
// changes place with its vertical partner.
Values transposed(Values v)
{
    std::swap(v.paperWidth, v.paperHeight);
    std::swap(v.cardWidth, v.cardHeight);
    std::swap(v.leftMargin, v.topMargin);
    std::swap(v.rows, v.columns);
    std::swap(v.rowGap, v.columnGap);
    std::swap(v.rowFold, v.columnFold);
    return v;
}

bool layoutMatches(const Values& set, const Values& entry, bool compareGaps)
{
    return samePair(set.paperWidth, set.paperHeight, entry.paperWidth, entry.paperHeight)
        && samePair(set.cardWidth, set.cardHeight, entry.cardWidth, entry.cardHeight)
        && samePair(set.leftMargin, set.topMargin, entry.leftMargin, entry.topMargin)
        && samePair(set.rows, set.columns, entry.rows, entry.columns)
        && (!compareGaps || samePair(set.rowGap, set.columnGap, entry.rowGap, entry.columnGap))
        && set.rowFold == entry.rowFold && set.columnFold == entry.columnFold;
}

bool matches(const pageset_t& setup, int designType, const PresetRow& row)
{
    const int units = setup.units;
    const miry_t& m = setup.current();
    const Number width = lengthOf(m.paperWidth, units), height = lengthOf(m.paperHeight, units);
    const Number rowWidth = lengthOf(textOf(row.paper.first), units);
    const Number rowHeight = lengthOf(textOf(row.paper.second), units);
    switch (presetKind(units, designType)) {
    case PresetKind::Image:
        // A row without its own orientation is turned in landscape: a 100 x 150 row matches a
        // landscape set of 150 x 100 but not a portrait one.
        if (row.orientation == 0 && setup.orientation == orientations::kLandscape)
            return samePair(width, height, rowHeight, rowWidth);
        return samePair(width, height, rowWidth, rowHeight);
    case PresetKind::Sheet:
        // Sheets match in either orientation.
        return samePair(width, height, rowWidth, rowHeight) || samePair(width, height, rowHeight, rowWidth);
    case PresetKind::Layout:
        break;
    }
    Values entry = valuesOf(row, units);
    // When the set's orientation differs from the row's own, every horizontal value swaps with its
    // vertical partner, so a row of 2 rows and 3 columns is compared with set rows 3 and columns
    // 2.
    if (setup.orientation != row.orientation)
        entry = transposed(entry);
    // Brochures skip the gaps.
    return layoutMatches(valuesOf(m, units), entry, designType != designtypes::kBrochures);
}

void writePair(QString& first, QString& second, const PresetPair& pair, bool turned)
{
    first = textOf(turned ? pair.second : pair.first);
    second = textOf(turned ? pair.first : pair.second);
}

void writeLayout(miry_t& m, const PresetRow& row)
{
    // Layout texts are written as listed, with no turning; applyPreset has already taken the row's
    // orientation when it has one. The right and bottom margins are written too, although matching
    // never reads them.
    writePair(m.paperWidth, m.paperHeight, row.paper, false);
    writePair(m.cardWidth, m.cardHeight, row.card, false);
    m.leftMargin = textOf(row.margins.left);
    m.topMargin = textOf(row.margins.top);
    m.rightMargin = textOf(row.margins.right);
    m.bottomMargin = textOf(row.margins.bottom);
    writePair(m.rows, m.columns, row.counts, false);
    writePair(m.rowGap, m.columnGap, row.gaps, false);
    m.rowFold = row.rowFold ? 1 : 0;
    m.columnFold = row.columnFold ? 1 : 0;
}

} // namespace

QStringList presetList(int units, int designType)
{
    QStringList labels;
    for (const PresetRow& row : presetRows(units, designType))
        labels << QString::fromUtf8(row.label);
    return labels;
}

bool applyPreset(pageset_t& setup, int designType, int index)
{
    const std::span<const PresetRow> rows = presetRows(setup.units, designType);
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return false;
    const PresetRow& row = rows[static_cast<std::size_t>(index)];
    miry_t& m = setup.current();
    // An orientation of 0 leaves the setup's own orientation unchanged.
    if (row.orientation != 0)
        setup.orientation = row.orientation;
    // Only rows without an orientation turn: a 210 x 297 row in landscape is written as width 297,
    // height 210.
    const bool turned = row.orientation == 0 && setup.orientation == orientations::kLandscape;
    switch (presetKind(setup.units, designType)) {
    case PresetKind::Image:
        writePair(m.paperWidth, m.paperHeight, row.paper, turned);
        break;
    case PresetKind::Sheet:
        // The sheet follows the orientation on show, so that Landscape keeps
        // meaning a wide page.
        writePair(m.paperWidth, m.paperHeight, row.paper, turned);
        m.leftMargin = textOf(row.margins.left);
        m.topMargin = textOf(row.margins.top);
        m.rightMargin = textOf(row.margins.right);
        m.bottomMargin = textOf(row.margins.bottom);
        break;
    case PresetKind::Layout:
        writeLayout(m, row);
        break;
    }
    // The index is remembered so that matchPreset prefers this row when others equal it.
    m.presetIndex = index;
    return true;
}

int matchPreset(const pageset_t& setup, int designType)
{
    const std::span<const PresetRow> rows = presetRows(setup.units, designType);
    const int named = setup.current().presetIndex;
    // The named row is tried first, so that of two equal rows the one the user picked stays shown.
    if (named >= 0 && static_cast<std::size_t>(named) < rows.size()
        && matches(setup, designType, rows[static_cast<std::size_t>(named)]))
        return named;
    // Otherwise the first equal row in table order wins, and -1 means none matched.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (matches(setup, designType, rows[i]))
            return static_cast<int>(i);
    return -1;
}
