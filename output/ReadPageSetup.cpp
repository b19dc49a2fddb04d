/*
 * Turns a drawing header into the wizard's starting state. readPageSetup copies the defaults, then
 * fills the set of the header's type: units and orientation only when in range, then the texts,
 * and last the preset index and folds. The texts are split from the header's text by
 * pageSetupTexts, or written out from the header's numbers when that text holds no separator.
 */
#include "output/ReadPageSetup.h"

#include "model/ItemRecord.h"

#include <algorithm>

namespace {

constexpr char16_t kTextEnd = u'\u07EC';

QString numberText(double v)
{
    // Twelve significant digits in 'g' form, so 210 reads "210" and 8.5 reads "8.5", with no
    // trailing zeros.
    return QString::number(v, 'g', 12);
}

// A header without the texts (written by a program that kept only the
// numbers) still shows its page setup: the numbers, written out.
void textsFromNumbers(miry_t& m, const HeaderBody& h)
{
    const std::pair<QString*, double> lengths[]
        = { { &m.paperWidth, h.paperWidth }, { &m.paperHeight, h.paperHeight }, { &m.cardWidth, h.cardWidth },
              { &m.cardHeight, h.cardHeight }, { &m.leftMargin, h.leftMargin }, { &m.topMargin, h.topMargin },
              { &m.rightMargin, h.rightMargin }, { &m.bottomMargin, h.bottomMargin }, { &m.rowGap, h.rowGap },
              { &m.columnGap, h.columnGap }, { &m.extraX, h.extraX }, { &m.extraY, h.extraY } };
    for (const auto& [text, value] : lengths)
        *text = numberText(value);
    m.rows = QString::number(h.rows);
    m.columns = QString::number(h.columns);
}

} // namespace

miry_t pageSetupTexts(const std::u16string& text)
{
    miry_t m;
    const std::size_t length = std::min<std::size_t>(text.size(), kMaxTextUnits);
    std::size_t start = 0;
    // Stops after kTextCount parts or once start passes the end. For "10", separator, "20" (length
    // 5): part 0 is "10", part 1 is "20", start becomes 6, and the rest stay empty.
    for (int n = 0; n < miry_t::kTextCount && start <= length; ++n) {
        std::size_t end = text.find(kTextEnd, start);
        if (end == std::u16string::npos || end > length)
            end = length;
        m.text(n) = QString::fromStdU16String(text.substr(start, end - start));
        start = end + 1;
    }
    return m;
}

PageSetupStart readPageSetup(const ItemRecord* header, const pagesetArr_t& defaults, int defaultDesignType)
{
    PageSetupStart start;
    start.setups = defaults;
    if (!header) {
        const int type = std::abs(defaultDesignType);
        start.designType = designtypes::isValid(type) ? type : designtypes::kDigitalImages;
        return start;
    }
    const HeaderBody& h = header->header;
    const int type = std::abs(h.designType);
    // A negative type is not valid as stored but its absolute value is, so it still loads while
    // the menu opens first.
    start.chooseType = !designtypes::isValid(h.designType);
    if (!designtypes::isValid(type))
        return start;
    // An unconfirmed type still carries the drawing's values: choosing it
    // in the menu shows them.
    start.designType = type;
    pageset_t& setup = pageSetupOf(start.setups, type);
    if (h.units >= 1 && h.units <= 3)
        setup.units = h.units;
    if (h.orientation == orientations::kPortrait || h.orientation == orientations::kLandscape)
        setup.orientation = h.orientation;
    miry_t& m = setup.current();
    const std::u16string text = getText(header);
    if (text.find(kTextEnd) != std::u16string::npos) {
        const miry_t texts = pageSetupTexts(text);
        for (int n = 0; n < miry_t::kTextCount; ++n)
            m.text(n) = texts.text(n);
    } else {
        textsFromNumbers(m, h);
    }
    m.presetIndex = h.presetIndex;
    m.rowFold = h.rowFold ? 1 : 0;
    m.columnFold = h.columnFold ? 1 : 0;
    return start;
}
