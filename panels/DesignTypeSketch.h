#pragma once

#include <QWidget>

// The schematic of a design type that the page-setup menu shows while the
// mouse rests on the type: grey outlines on white, 180 x 260 pixels.
class DesignTypeSketch : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 260;

    explicit DesignTypeSketch(QWidget* parent = nullptr);

    // 1..11; other codes draw the white page only.
    void setDesignType(int designType);
    int designType() const { return designType_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int designType_ = 0;
};
