#pragma once

#include "output/PageSetup.h"

#include <QLine>
#include <QRect>
#include <QSize>

#include <vector>

// What the page-setup wizard's sample draws, in sample pixels with the
// paper's top left corner at 0,0: the paper, and in it the cards, margins,
// panels and folds of the current set.
struct PageSampleLayout {
    // False when the paper reads as 0 or cannot be read: no sample at all.
    bool visible = false;
    // Pixels: the image is drawn at its actual size, not scaled.
    bool actualSize = false;
    QSize paper;
    // Card outlines, silver; a folded card is one outline over both halves.
    std::vector<QRect> cards;
    // The first card, and with folds its other halves, in red.
    QRect firstCard;
    // Dotted edges between the halves of folded cards; the first of them
    // belong to the first card and are red.
    std::vector<QLine> cardFolds;
    int firstCardFolds = 0;
    // Illustrations: the four margins as red lines across the page.
    std::vector<QLine> marginLines;
    // Brochures: the margins as a dotted rectangle, the panels inside them
    // and the dotted folds between panels.
    QRect marginRect;
    std::vector<QRect> panels;
    std::vector<QLine> panelFolds;
};

// Lays the current set of `setup` (design type `designType`) out on a
// drawing panel of `panel` pixels: in Pixels the image at its size, else the
// paper scaled to 0.9 of the panel's shorter side (inches read as
// millimetres). Rows and columns are drawn as far as they fit on the paper.
PageSampleLayout layoutPageSample(int designType, const pageset_t& setup, QSize panel);
