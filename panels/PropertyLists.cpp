/*
 * Builds the entries of the property panels' lists and the small pictures shown beside them. Each
 * fill function adds the built-in entries from a constant table, then "Customize..." where the
 * list can be edited, then the user's entries from Preferences. User entries are read from fixed
 * slots, and only slots marked stored, or for shadows shown in menus, are added. Colours are
 * carried as ints with red in the low byte; qColor and bgrOf convert between that form and QColor.
 * The select helpers pick a tool's default without emitting `chosen`.
 */
#include "panels/PropertyLists.h"

#include "panels/PropertyList.h"
#include "platform/FontList.h"
#include "render/LineStyle.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <vector>

namespace propertylists {

namespace {

    // The picture size of every sample, which PropertyList also uses as its icon size.
    constexpr int kSampleWidth = 28;
    constexpr int kSampleHeight = 14;

    struct Named {
        const char* caption;
        double value;
    };

    // Values are in the low-red int form that qColor reads.
    constexpr std::pair<const char*, std::int32_t> kColors[]
        = { { "Black", 0 }, { "Maroon", 128 }, { "Green", 32768 }, { "Olive", 32896 }, { "Navy", 8388608 },
              { "Purple", 8388736 }, { "Teal", 8421376 }, { "Gray", 8421504 }, { "Silver", 12632256 },
              { "Red", 255 }, { "Lime", 65280 }, { "Yellow", 65535 }, { "Blue", 16711680 },
              { "Fuchsia", 16711935 }, { "Aqua", 16776960 }, { "White", 16777215 } };

    constexpr Named kWeights[] = { { "Thin", 0.0 }, { "Medium", 0.5 }, { "Thick", 1.0 }, { "Heavy", 2.0 },
        { "Wide", 3.0 }, { "Broad", 5.0 } };
    constexpr Named kFrames[] = { { "None", 0.0 }, { "Thin", 0.1 }, { "Medium", 0.5 }, { "Thick", 1.0 },
        { "Heavy", 2.0 }, { "Wide", 3.0 }, { "Broad", 5.0 } };

    // kAnyAngle (-1.0) stands outside the real angles 0 to 359.
    constexpr Named kDirections[] = { { "Any angle", kAnyAngle }, { "Horizontal", 0.0 },
        { "Vertical (right)", 90.0 }, { "Vertical (left)", 270.0 }, { "Upside down", 180.0 } };

    constexpr int kSides[] = { 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 20 };
    constexpr int kFontSizes[] = { 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72 };
    constexpr std::pair<const char*, int> kFontWeights[]
        = { { "Thin", 100 }, { "Extralight", 200 }, { "Light", 300 }, { "Normal", 400 }, { "Medium", 500 },
              { "Semibold", 600 }, { "Bold", 700 }, { "Extrabold", 800 }, { "Heavy", 900 } };

    struct ShadowEntry {
        const char* caption;
        ShadowPreset shadow;
    };
    // Elevation, fade and lightness, each one byte, packed by packShadow into the entry value.
    constexpr ShadowEntry kShadows[] = { { "None", { 0, 0, 0 } }, { "Slight", { 30, 10, 100 } },
        { "Medium", { 50, 20, 110 } }, { "Broad", { 70, 30, 120 } } };

    // Dash and gap lengths of the built-in patterns' pictures, in pixels.
    const std::vector<int> kPatternPictures[]
        = { {}, { 1, 2 }, { 6, 3 }, { 9, 2, 2, 2 }, { 9, 2, 2, 2, 2, 2 } };
    // The index in this table and in kPatternPictures is also the pattern's value, 0 to 4.
    constexpr const char* kPatternNames[] = { "Solid", "Dot", "Dash", "Center", "Phantom" };

    QColor qColor(std::int32_t bgr)
    {
        // Red comes from the low byte: 0x332211 gives red 0x11, green 0x22, blue 0x33.
        return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    }

    QPixmap blankSample()
    {
        QPixmap pixmap(kSampleWidth, kSampleHeight);
        pixmap.fill(Qt::white);
        return pixmap;
    }

    QIcon swatch(std::int32_t color)
    {
        QPixmap pixmap = blankSample();
        QPainter painter(&pixmap);
        painter.fillRect(pixmap.rect(), qColor(color));
        painter.setPen(Qt::black);
        // The rectangle is shrunk by one pixel because the pen draws on its right and bottom
        // edges, which would otherwise fall outside the pixmap.
        painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
        return pixmap;
    }



    QIcon surfaceSample(bool round)
    {
        QPixmap pixmap = blankSample();
        QPainter painter(&pixmap);
        // The bar leaves a margin of 2 pixels left and right and 3 above and below.
        const QRect bar(2, 3, kSampleWidth - 4, kSampleHeight - 6);
        if (round) {
            QLinearGradient shade(bar.topLeft(), bar.bottomLeft());
            shade.setColorAt(0, QColor(230, 230, 230));
            shade.setColorAt(0.4, QColor(120, 120, 120));
            shade.setColorAt(1, QColor(30, 30, 30));
            painter.fillRect(bar, shade);
        } else {
            painter.fillRect(bar, QColor(90, 90, 90));
        }
        return pixmap;
    }

    std::int32_t bgrOf(const QColor& color)
    {
        // Inverse of qColor: red 0x11, green 0x22, blue 0x33 gives 0x332211.
        return color.red() | (color.green() << 8) | (color.blue() << 16);
    }

    // The colours the list offers beyond the named ones: the colour dialog's
    // custom colours, then the recent colours.
    std::vector<std::int32_t> extraColors(const Preferences& preferences)
    {
        std::vector<std::int32_t> colors;
        for (const QString& text : preferences.dialogColors) {
            const QColor color(text);
            // Empty or unparsable texts are skipped; duplicates of named or recent colours are
            // kept.
            if (!text.isEmpty() && color.isValid())
                colors.push_back(bgrOf(color));
        }
        for (std::int32_t color : preferences.recentColors)
            if (color != kNoRecentColor)
                colors.push_back(color);
        return colors;
    }

    QString hexCaption(std::int32_t color)
    {
        // The name QColor gives in upper case, e.g. 0x332211 becomes "#112233".
        return qColor(color).name().toUpper();
    }

    // The stored entries of an angle or size list, valued in degrees or points.
    void addUserNumbers(PropertyList& list, const custDirectionList_t& entries)
    {
        for (int slot = 0; slot < kNamedEntries; ++slot) {
            const custDirectionRec_t& entry = entries[std::size_t(slot)];
            // Each entry keeps its slot, so indexOfSlot can find it after empty slots have been
            // left out.
            if (entry.stored)
                list.addUserEntry(slot, entry.name, entry.value);
        }
    }

} // namespace

QIcon lineSample(int width, const std::vector<int>& dashes, std::int32_t color)
{
    QPixmap pixmap = blankSample();
    QPainter painter(&pixmap);
    // The clamp keeps the line inside the picture's 2-pixel margins: a width of 14 draws 10.
    const int w = std::clamp(width, 1, kSampleHeight - 4);
    const int top = (kSampleHeight - w) / 2;
    int x = 2;
    for (std::size_t i = 0; x < kSampleWidth - 2; ++i) {
        // An empty pattern gives a single run as wide as the picture, so the line is solid; a zero
        // length counts as 1 so that x always advances.
        const int run = dashes.empty() ? kSampleWidth : std::max(1, dashes[i % dashes.size()]);
        // Even steps are dashes and odd steps are gaps. With {6, 3} the dashes start at x 2, 11
        // and 20, and the last one is cut at x 26.
        if (i % 2 == 0)
            painter.fillRect(QRect(x, top, std::min(run, kSampleWidth - 2 - x), w), qColor(color));
        x += run;
    }
    return pixmap;
}

QIcon shadowSample(const ShadowPreset& shadow)
{
    QPixmap pixmap = blankSample();
    QPainter painter(&pixmap);
    // Elevation 50 gives an offset of 3 pixels; anything from 60 up gives 4.
    const int offset = std::clamp(shadow.elevation / 20 + 1, 1, 4);
    // Lightness 100 gives grey 255 - 25500 / 160 = 96; lightness 0 works out to -170 and is
    // clamped to 60.
    const int grey = std::clamp(255 - 255 * 100 / std::max(1, int(shadow.lightness) + 60), 60, 200);
    const QRect box(9, 2, 9, 9);
    painter.fillRect(box.translated(offset, offset), QColor(grey, grey, grey));
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(box);
    return pixmap;
}

QIcon blankPicture()
{
    return QIcon(blankSample());
}

bool sameValue(double a, double b)
{
    // Stored numbers such as 0.1 mm are not exact in binary, so the comparison allows a small
    // difference.
    return std::abs(a - b) < 0.0001;
}

int selectInt(PropertyList& list, int value)
{
    // A value that matches no entry leaves the list with no entry shown.
    return list.select([value](const QVariant& v) { return v.toInt() == value; });
}

int selectNumber(PropertyList& list, double value, int choice)
{
    return list.selectPreferring(
        choice, [value](const QVariant& v) { return sameValue(v.toDouble(), value); });
}

std::int32_t fillAfterColorChange(const Preferences& preferences, std::int32_t fill, std::int32_t lineColor)
{
    // The two fill codes and any colour with an entry of its own stay. Only an unlisted colour,
    // such as a recent colour that has since dropped out, takes the line colour.
    if (fill == kSolidFill || fill == kClearFill || colorListed(preferences, fill))
        return fill;
    return lineColor;
}

void fillColors(PropertyList& list, const Preferences& preferences)
{
    for (const auto& [caption, value] : kColors)
        list.addEntry(PropertyList::tr(caption), value, swatch(value));
    // The extra colours come after "Customize..." and are added with addEntry, not addUserEntry,
    // so indexOfSlot does not find them.
    list.addCustomizeEntry(CustomList::Colors);
    for (std::int32_t color : extraColors(preferences))
        list.addEntry(hexCaption(color), color, swatch(color));
}

void fillFillColors(PropertyList& list, const Preferences& preferences, std::int32_t lineColor)
{
    // These two entries move "Customize..." two places down compared with the plain colour list.
    list.addEntry(PropertyList::tr("Solid"), kSolidFill, swatch(lineColor));
    list.addEntry(PropertyList::tr("Clear"), kClearFill, QIcon(blankSample()));
    fillColors(list, preferences);
}

bool colorListed(const Preferences& preferences, std::int32_t color)
{
    // Searches the same sources fillColors lists, so the result says whether fillColors would add
    // an entry for the colour.
    for (const auto& named : kColors)
        if (named.second == color)
            return true;
    for (std::int32_t extra : extraColors(preferences))
        if (extra == color)
            return true;
    return false;
}

void fillWeights(PropertyList& list, const Preferences& preferences, std::int32_t lineColor)
{
    const ScreenMetrics screen = preferences.screen();
    for (const Named& weight : kWeights)
        list.addEntry(PropertyList::tr(weight.caption), weight.value,
            lineSample(weightToPixels(1.0, weight.value, screen), {}, lineColor));
    list.addCustomizeEntry(CustomList::Weights);
    // Slots run from 0 to kNamedEntries - 1; an empty slot adds no entry but keeps the numbering
    // of those after it.
    for (int slot = 0; slot < kNamedEntries; ++slot) {
        const custThicknessRec_t& entry = preferences.customWeights[std::size_t(slot)];
        if (entry.stored)
            list.addUserEntry(slot, entry.name, entry.weight,
                lineSample(weightToPixels(1.0, entry.weight, screen), {}, lineColor));
    }
}

void fillFrames(PropertyList& list, const Preferences& preferences, std::int32_t frameColor)
{
    const ScreenMetrics screen = preferences.screen();
    for (const Named& frame : kFrames)
        list.addEntry(PropertyList::tr(frame.caption), frame.value,
            frame.value > 0 ? lineSample(weightToPixels(1.0, frame.value, screen), {}, frameColor)
                            : QIcon(blankSample()));
    // The frame list edits the same user weights as the weight list.
    list.addCustomizeEntry(CustomList::Weights);
    for (int slot = 0; slot < kNamedEntries; ++slot) {
        const custThicknessRec_t& entry = preferences.customWeights[std::size_t(slot)];
        if (entry.stored)
            list.addUserEntry(slot, entry.name, entry.weight,
                lineSample(weightToPixels(1.0, entry.weight, screen), {}, frameColor));
    }
}

void fillPatterns(PropertyList& list, const Preferences& preferences, std::int32_t lineColor)
{
    for (int i = 0; i < kBuiltInPatterns; ++i)
        list.addEntry(PropertyList::tr(kPatternNames[i]), i, lineSample(2, kPatternPictures[i], lineColor));
    list.addCustomizeEntry(CustomList::Patterns);
    for (int slot = 0; slot < kNamedEntries; ++slot) {
        const custPatternRec_t& entry = preferences.customPatterns[std::size_t(slot)];
        if (!entry.stored)
            continue;
        std::vector<int> dashes;
        for (int i = 0; i < entry.count; ++i)
            dashes.push_back(std::max(1, int(entry.pixels[std::size_t(i)])));
        // Slot 0 is valued kCustomPattern + 1, i.e. 1001, which keeps user patterns apart from the
        // built-in 0 to 4.
        list.addUserEntry(slot, entry.name, kCustomPattern + slot + 1, lineSample(2, dashes, lineColor));
    }
}

void fillDirections(PropertyList& list, const custDirectionList_t& userAngles, CustomList angles)
{
    for (const Named& direction : kDirections)
        list.addEntry(PropertyList::tr(direction.caption), direction.value);
    list.addCustomizeEntry(angles);
    addUserNumbers(list, userAngles);
}

int packShadow(const ShadowPreset& shadow)
{
    // {50, 20, 110} packs to 50 + 20 × 256 + 110 × 65536 = 7214130.
    return shadow.elevation | (shadow.fade << 8) | (shadow.lightness << 16);
}

ShadowPreset unpackShadow(int packed)
{
    // Reads the three bytes back in the order packShadow wrote them.
    return { std::uint8_t(packed & 0xFF), std::uint8_t((packed >> 8) & 0xFF),
        std::uint8_t((packed >> 16) & 0xFF) };
}

void fillShadows(PropertyList& list, const Preferences& preferences)
{
    for (const ShadowEntry& entry : kShadows)
        list.addEntry(PropertyList::tr(entry.caption), packShadow(entry.shadow),
            entry.shadow == ShadowPreset {} ? QIcon(blankSample()) : shadowSample(entry.shadow));
    list.addCustomizeEntry(CustomList::Shadows);
    for (int slot = 0; slot < kNamedEntries; ++slot) {
        const custShadowRec_t& entry = preferences.customShadows[std::size_t(slot)];
        // Shadows are listed by their "show in menus" flag, not by whether the slot is filled.
        if (!entry.showInMenus)
            continue;
        // The record's fields are clamped to 0 to 255 so that each fits the byte packShadow gives
        // it.
        const ShadowPreset shadow { std::uint8_t(std::clamp(entry.elevation, 0, 255)),
            std::uint8_t(std::clamp(entry.fade, 0, 255)), std::uint8_t(std::clamp(entry.lightness, 0, 255)) };
        list.addUserEntry(slot, entry.name, packShadow(shadow), shadowSample(shadow));
    }
}

void fillSurfaces(PropertyList& list)
{
    list.addEntry(PropertyList::tr("Flat"), 0, surfaceSample(false));
    list.addEntry(PropertyList::tr("Round"), 127, surfaceSample(true));
}

void fillFrameSurfaces(PropertyList& list, std::int32_t frameColor)
{
    // Asks lineSample for a full-height line, which it caps at 10 pixels, giving a flat bar in the
    // frame colour.
    list.addEntry(PropertyList::tr("Flat"), 0, lineSample(kSampleHeight, {}, frameColor));
    list.addEntry(PropertyList::tr("Round"), 127, surfaceSample(true));
}

void fillSides(PropertyList& list)
{
    for (int sides : kSides)
        list.addEntry(QString::number(sides), sides);
}

void fillSplineShapes(PropertyList& list)
{
    list.addEntry(PropertyList::tr("Open Spline"), 0);
    list.addEntry(PropertyList::tr("Closed Spline"), 1);
    list.addEntry(PropertyList::tr("Solid Shape"), 2);
}

void fillCurveShapes(PropertyList& list)
{
    list.addEntry(PropertyList::tr("Open Curve"), 0);
    list.addEntry(PropertyList::tr("Closed Curve"), 1);
    list.addEntry(PropertyList::tr("Oblong Shape"), 2);
}

void fillFontNames(PropertyList& list, const QStringList& families)
{
    for (const QString& family : families)
        list.addEntry(family, family);
}

void fillCharSets(PropertyList& list, const QString& family)
{
    for (const CharSetEntry& entry : charSetsOfFamily(family))
        list.addEntry(entry.name, entry.value);
}

void fillFontSizes(PropertyList& list, const Preferences& preferences)
{
    for (int size : kFontSizes)
        list.addEntry(QString::number(size), double(size));
    list.addCustomizeEntry(CustomList::FontSizes);
    addUserNumbers(list, preferences.customFontSizes);
}

void fillFontWeights(PropertyList& list)
{
    for (const auto& [caption, value] : kFontWeights)
        list.addEntry(PropertyList::tr(caption), value);
}

} // namespace propertylists
