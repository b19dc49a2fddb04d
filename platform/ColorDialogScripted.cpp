/*
 * Each choose records the colour the dialog opened at, then consumes the oldest queued answer,
 * writing its custom colour only when the place lies between 0 and 15.
 */
#include "platform/ColorDialogScripted.h"

std::optional<std::int32_t> ColorDialogScripted::choose(QWidget*, std::int32_t initial, CustomColors& customColors)
{
    openedAt.append(initial);
    if (answers_.isEmpty())
        return std::nullopt;
    const Answer answer = answers_.takeFirst();
    // Out-of-range places, including the default −1, leave the custom colours untouched.
    if (answer.customPlace >= 0 && answer.customPlace < kCustomColors)
        customColors[static_cast<std::size_t>(answer.customPlace)] = answer.customText;
    return answer.color;
}

void ColorDialogScripted::queueAnswer(std::optional<std::int32_t> color, int customPlace, const QString& customText)
{
    answers_.append({ color, customPlace, customText });
}
