/*
 * Supplies the translated texts of the page-setup wizard: a name and a description for each design
 * type, two hints for some types, and the names of the units. name and description index fixed
 * English tables by type - 1 once designtypes::isValid accepts the code, so each table must follow
 * the type numbering. Every text goes through QCoreApplication::translate in the "DesignTypes"
 * context, and codes that fail isValid give an empty string.
 */
#include "panels/DesignTypeTexts.h"

#include "output/PageSetup.h"

#include <QCoreApplication>

namespace designtypetexts {

namespace {

    // The English text is the lookup key for translate, so changing a string here needs a new
    // translation.
    QString tr(const char* text)
    {
        return QCoreApplication::translate("DesignTypes", text);
    }

} // namespace

QString name(int designType)
{
    // In type order: type 1 is names[0] and type 11 is names[10].
    static const char* const names[]
        = { "Illustrations", "Postcards", "Greeting Cards", "Business Cards", "Labels", "CD/DVD Labels",
              "Jewel Case Inserts", "DVD Case Inserts", "Digital Images", "Brochures", "Tent Cards" };
    // Only codes isValid accepts index the table; for example type 10 reads names[9], "Brochures".
    return designtypes::isValid(designType) ? tr(names[designType - 1]) : QString();
}

QString description(int designType)
{
    // Same order as names; adjacent literals join into one string per type, and that whole string
    // is the translation key.
    static const char* const descriptions[] = {
        "'Illustrations' include posters, flyers, charts, photo books and other designs that are printed on "
        "the "
        "whole sheet of paper.",
        "'Postcards' include postcards, greeting cards, rotary cards, name badges, and other designs that "
        "are "
        "printed in rows and columns on a sheet of pre-cut paper.",
        "'Greeting Cards' include any cards that have one or more folds, either horizontal or vertical, that "
        "are "
        "printed in rows and columns on a sheet of pre-cut paper.",
        "'Business Cards' include business cards, either horizontal or vertical, simple or folding, that are "
        "printed in rows and columns on a sheet of pre-cut paper.",
        "'Labels' include mailing and other labels that are printed in rows and columns on a sheet of paper.",
        "'CD/DVD Labels' have circular shapes and are printed on a sheet of pre-cut paper or foil, and then "
        "applied on the surface of CDs or DVDs.",
        "'Jewel Case Inserts' include front and back case designs that are printed on a sheet of pre-cut "
        "paper, "
        "and then inserted into CD or DVD jewel cases.",
        "'DVD Case Inserts' include front and back case designs that are printed on a sheet of pre-cut "
        "paper, "
        "and then inserted into DVD cases.",
        "'Digital Images' include Web and email pictures that are published or sent over the Internet.",
        "'Brochures' include designs and publications that are printed on a sheet of paper and then folded.",
        "'Tent Cards' include any cards that fold in the middle to stand upright.",
    };
    return designtypes::isValid(designType) ? tr(descriptions[designType - 1]) : QString();
}

QStringList hints(int designType)
{
    using namespace designtypes;
    // Illustrations and brochures share the hints about margins and the paper outline; the second
    // hint joins two translated sentences with a space.
    if (designType == kIllustrations || designType == kBrochures)
        return {
            tr("On your screen, you can draw beyond the paper edges or margins, but your printer will only "
               "print what fits on your paper."),
            tr("You will see the margins drawn in dotted lines around your art.") + QLatin1Char(' ')
                + tr("Also, you will see the outline of your paper drawn in solid lines around your art when "
                     "you "
                     "enlarge the canvas area by dragging the ruler ends.")
        };
    // Every type isCardFamily accepts gets the hints about copying one card's design into the rows
    // and columns.
    if (isCardFamily(designType))
        return {
            tr("Before printing, the software will copy your design to all the cards in the rows and columns "
               "that you set up."),
            tr("The size of your canvas equals the size of one card. You will see the outline of your card "
               "drawn "
               "in solid lines when you enlarge the canvas area by dragging the ruler ends.")
        };
    if (designType == kDigitalImages)
        return {
            tr("Digital images, for instance in Web sites or photo-albums, have their sizes specified in "
               "pixels."),
            tr("A pixel is one color dot on your screen. The screen has several hundred pixels in each "
               "direction, "
               "horizontal and vertical.")
        };
    // Any other type gets an empty list.
    return {};
}

QString unitsName(int units)
{
    // The units numbers 1, 2 and 3 are pixels, millimetres and inches; any other number gives an
    // empty string.
    switch (units) {
    case 1:
        return tr("Pixels");
    case 2:
        return tr("Millimeters");
    case 3:
        return tr("Inches");
    default:
        return {};
    }
}

} // namespace designtypetexts
