#pragma once

#include "platform/ColorDialog.h"

#include <QList>

// A colour dialog for tests: each call takes the next queued answer (none
// queued, or an empty answer, is a cancelled dialog), sets the custom colour
// queued with it, and records the colour it was opened at.
class ColorDialogScripted : public ColorDialog {
public:
    std::optional<std::int32_t> choose(QWidget* parent, std::int32_t initial, CustomColors& customColors) override;

    // `customPlace` >= 0 also sets that custom colour to `customText`, as a
    // user adding a custom colour in the dialog does.
    void queueAnswer(std::optional<std::int32_t> color, int customPlace = -1, const QString& customText = {});

    QList<std::int32_t> openedAt;

private:
    struct Answer {
        std::optional<std::int32_t> color;
        int customPlace = -1;
        QString customText;
    };
    QList<Answer> answers_;
};
