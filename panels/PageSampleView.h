#pragma once

#include "output/PageSampleLayout.h"
#include "output/PageSetup.h"

#include <QScrollArea>

// The page-setup wizard's sample of the layout: the paper on white with its
// cards, folds, margins or brochure panels, scaled to fit the panel, or an
// image at its actual size with scroll bars when it is larger.
class PageSampleView : public QScrollArea {
    Q_OBJECT
public:
    // Where the paper's top left corner lies on the sheet, below the titles.
    static constexpr int kPaperLeft = 12;
    static constexpr int kPaperTop = 64;

    explicit PageSampleView(QWidget* parent = nullptr);

    void showSetup(int designType, const pageset_t& setup);
    const PageSampleLayout& sampleLayout() const { return layout_; }
    // The widget the sample is painted on.
    QWidget* sheet() const { return sheet_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void relayout();
    void paintSheet(QPainter& painter) const;
    void paintCards(QPainter& painter) const;
    void paintBrochure(QPainter& painter) const;

    int designType_ = 0;
    pageset_t setup_;
    PageSampleLayout layout_;
    QWidget* sheet_ = nullptr;
};
