#pragma once

#include <QAbstractScrollArea>
#include <QImage>

#include <functional>

// The picture of the picture dialog with its scroll bars. Mouse positions are
// reported in pixels of the shown picture; the dialog draws its outlines over
// the picture through `overlay`, in the same pixels.
class PictureView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);

    // Shows a new picture; the scroll bars are laid out for it again.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    void setOverlay(std::function<void(QPainter&)> overlay) { overlay_ = std::move(overlay); }
    // The room the picture has: the view less its scroll bars.
    QSize space() const;
    // Viewport position to shown-picture pixels, and back.
    QPoint toPicture(QPoint viewportPoint) const;
    QPoint fromPicture(QPoint picturePoint) const;

signals:
    void pressed(QPoint at);
    void moved(QPoint at);
    void released(QPoint at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void layOutScrollBars();

    QImage picture_;
    std::function<void(QPainter&)> overlay_;
};
