#pragma once

// The user's lists that a property list's "Customize..." entry edits, each
// with a dialog of its own (the colours: the desktop's colour dialog).
enum class CustomList {
    None,
    Colors,
    Weights,
    Patterns,
    LineAngles,
    TextAngles,
    FontSizes,
    Shadows,
};
