#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class QWidget;

// The desktop's colour dialog, with the 16 custom colours it keeps for the
// user. The program uses the platform's; tests install a scripted one.
class ColorDialog {
public:
    static constexpr int kCustomColors = 16;
    // Custom colours as "#rrggbb" texts; an empty text is an unset place.
    using CustomColors = std::array<QString, kCustomColors>;

    virtual ~ColorDialog() = default;
    // Shows the dialog at `initial` (0x00BBGGRR) with `customColors` as its
    // custom colours and returns the chosen colour, or nothing when the user
    // cancelled. The custom colours as the user left them are written back
    // either way: the dialog keeps them whichever button closes it.
    virtual std::optional<std::int32_t> choose(QWidget* parent, std::int32_t initial, CustomColors& customColors)
        = 0;
};
