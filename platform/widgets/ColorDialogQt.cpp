#include "platform/widgets/ColorDialogQt.h"

#include "platform/Bitmap24.h"

#include <QColorDialog>

namespace {

// QColorDialog shows an unset custom colour as white, so white stands for
// unset both ways; white has an entry of its own in every colour list.
const QColor kUnset = Qt::white;

} // namespace

std::optional<std::int32_t> ColorDialogQt::choose(QWidget* parent, std::int32_t initial, CustomColors& customColors)
{
    for (int i = 0; i < kCustomColors; ++i) {
        const QColor color(customColors[static_cast<std::size_t>(i)]);
        QColorDialog::setCustomColor(i, color.isValid() ? color : kUnset);
    }
    QColorDialog dialog(toQColor(static_cast<std::uint32_t>(initial)), parent);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    for (int i = 0; i < kCustomColors; ++i) {
        const QColor color = QColorDialog::customColor(i);
        customColors[static_cast<std::size_t>(i)] = color == kUnset ? QString() : color.name();
    }
    if (!accepted)
        return std::nullopt;
    return static_cast<std::int32_t>(fromQColor(dialog.selectedColor()));
}
