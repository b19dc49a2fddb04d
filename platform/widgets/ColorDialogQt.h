#pragma once

#include "platform/ColorDialog.h"

// The platform's colour dialog through QColorDialog.
class ColorDialogQt : public ColorDialog {
public:
    std::optional<std::int32_t> choose(QWidget* parent, std::int32_t initial, CustomColors& customColors) override;
};
