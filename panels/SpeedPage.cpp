/*
 * Builds one check box per speed switch from kSwitches, each checked from the given SpeedSwitches,
 * and switches() reads them back in the same order. The page filters each box's events, so
 * hovering a box shows its help in help_ and leaving it restores the general text.
 */
#include "panels/SpeedPage.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

struct SwitchText {
    const char* name;
    const char* caption;
    const char* help;
};

// The entries' order must match the Switch enum, the `on` array and the field order switches()
// builds; one index i serves all of them.
constexpr SwitchText kSwitches[] = {
    { "showPictures", "Show all pictures",
        "The software shows only the outlines of your clips when this option is unchecked." },
    { "showShadows", "Show all shadows", "The software does not paint the shadows when this option is unchecked." },
    { "show3D", "Show all 3-D effects",
        "The software does not make the 3-D effect on the surface of your graphics when this option is unchecked." },
};

const char* const kGeneralHelp = "You can turn off some time-consuming functions if you want to re-arrange your "
                                 "design without waiting for you PC to re-paint the items on your screen.";

} // namespace

SpeedPage::SpeedPage(const SpeedSwitches& switches, QWidget* parent)
    : QWidget(parent)
    , help_(new QLabel(tr(kGeneralHelp), this))
{
    setObjectName(QStringLiteral("SpeedPage"));
    auto* layout = new QVBoxLayout(this);
    const bool on[] = { switches.showPictures, switches.showShadows, switches.show3D };
    for (int i = 0; i < SwitchCount; ++i) {
        auto* box = new QCheckBox(tr(kSwitches[i].caption), this);
        box->setObjectName(QString::fromLatin1(kSwitches[i].name));
        box->setChecked(on[i]);
        // Hover events of each box reach eventFilter, which swaps the help text.
        box->installEventFilter(this);
        layout->addWidget(box);
        boxes_[static_cast<std::size_t>(i)] = box;
    }
    help_->setObjectName(QStringLiteral("help"));
    help_->setWordWrap(true);
    help_->setMinimumWidth(300);
    // Room for the longest help text, so that the window does not jump.
    help_->setMinimumHeight(help_->fontMetrics().lineSpacing() * 3);
    help_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addSpacing(6);
    layout->addWidget(help_);
    layout->addStretch(1);
}

SpeedSwitches SpeedPage::switches() const
{
    return { boxes_[Pictures]->isChecked(), boxes_[Shadows]->isChecked(), boxes_[Effects3D]->isChecked() };
}

// Only Enter and Leave on one of the boxes change the text. Every event still goes to the base
// filter, so the boxes receive it as usual.
bool SpeedPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        for (int i = 0; i < SwitchCount; ++i) {
            if (watched == boxes_[static_cast<std::size_t>(i)]) {
                help_->setText(event->type() == QEvent::Enter ? tr(kSwitches[i].help) : tr(kGeneralHelp));
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
