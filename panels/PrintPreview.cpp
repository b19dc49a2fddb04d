/*
 * Builds the print preview page: hints and hidden export and print icons on the left, the sheet
 * view on the right. A single-shot 200 ms timer runs prepare after construction. prepare renders
 * the source's drawing, shows it, swaps the hints, reveals the icons and exports if that was
 * requested. showPrintPreview hands the page to a WizardWindow; the host's Print button and the
 * print icon both close the page and then call onPrint.
 */
#include "panels/PrintPreview.h"

#include "canvas/EditorContext.h"
#include "output/SheetPictures.h"
#include "panels/ExportDialog.h"
#include "panels/FrameTitle.h"
#include "panels/HintBox.h"
#include "panels/WizardWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kPrepareDelayMs = 200;

QToolButton* iconButton(const QString& name, const QString& tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setIconSize(QSize(36, 36));
    button->setAutoRaise(true);
    // Icons start hidden; prepare shows them only once a picture exists, so export and print are
    // not offered earlier.
    button->hide();
    return button;
}

std::vector<HintLine> readyTexts()
{
    return {
        HintLine::plain(PrintPreview::tr("The preview is scaled to fit your screen.")),
        HintLine::plain(
            PrintPreview::tr("Your printer will make a sharper print than what you can see on your "
                             "screen, so verify only the layout, not the quality of the print preview.")),
        HintLine::plain(
            PrintPreview::tr("Most printers cannot print on the edges of the paper and leave some small "
                             "margins blank. The preview shows the entire image, including the margins.")),
        HintLine::linked(
            PrintPreview::tr("You can export the preview into a file that you can display in the Web "
                             "browser or show in an email message."),
            PrintPreview::tr("export"), PrintPreview::kExportLink),
    };
}

} // namespace

void PreviewSheetView::setPicture(const QImage& picture)
{
    picture_ = picture;
    // The sheet size follows the picture so that SheetView lays out for it.
    setSheetSize(picture.size());
}

void PreviewSheetView::paintSheet(QPainter& painter, QPoint origin)
{
    painter.drawImage(origin, picture_);
}

PrintPreview::PrintPreview(EditorContext& context, SheetSource source, bool exportWhenReady, QWidget* parent)
    : QWidget(parent)
    , context_(context)
    , source_(std::move(source))
    , exportWhenReady_(exportWhenReady)
{
    setObjectName(QStringLiteral("printPreview"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(makeFrameTitle(tr("Print Preview"), this));
    hints_ = new HintBox(this);
    hints_->setObjectName(QStringLiteral("previewHints"));
    hints_->setFixedWidth(220);
    hints_->setLines({ HintLine::plain(tr("The print preview is being prepared...")) });
    left->addWidget(hints_);
    auto* icons = new QHBoxLayout;
    exportIcon_ = iconButton(QStringLiteral("exportIcon"), tr("Export the preview"), this);
    printIcon_ = iconButton(QStringLiteral("printIcon"), tr("Print"), this);
    icons->addWidget(exportIcon_);
    icons->addWidget(printIcon_);
    icons->addStretch(1);
    left->addLayout(icons);
    left->addStretch(1);
    layout->addLayout(left);
    view_ = new PreviewSheetView(this);
    view_->setObjectName(QStringLiteral("previewView"));
    view_->setMinimumSize(480, 480);
    layout->addWidget(view_, 1);

    connect(hints_, &HintBox::linkChosen, this, [this](const QString& link) {
        if (link == kExportLink)
            exportPreview();
    });
    connect(exportIcon_, &QToolButton::clicked, this, &PrintPreview::exportPreview);
    connect(printIcon_, &QToolButton::clicked, this, &PrintPreview::printRequested);
    prepareTimer_.setSingleShot(true);
    prepareTimer_.setInterval(kPrepareDelayMs);
    connect(&prepareTimer_, &QTimer::timeout, this, &PrintPreview::prepare);
    prepareTimer_.start();
}

void PrintPreview::prepare()
{
    // Stopping the timer keeps a direct call from being followed by a second run when the timer
    // fires.
    prepareTimer_.stop();
    const ItemList* drawing = source_.drawing();
    // Without a drawing, or below with a null picture, the "being prepared" hint and hidden icons
    // stay.
    if (!drawing)
        return;
    picture_ = previewPicture(
        *drawing, source_.selection, context_.screen(), { context_.preferences().printing.cropMarks });
    if (picture_.isNull())
        return;
    view_->setPicture(picture_.image());
    hints_->setLines(readyTexts());
    exportIcon_->show();
    printIcon_->show();
    if (exportWhenReady_) {
        // Cleared before exporting so that a later prepare does not export again.
        exportWhenReady_ = false;
        exportPreview();
    }
}

void PrintPreview::exportPreview()
{
    if (!prepared())
        return;
    const QString path = chooseExportFile(this, context_);
    // An empty path means no file was chosen. exported is emitted only when writeExport succeeds.
    if (!path.isEmpty() && writeExport(this, context_, path, picture_, source_))
        emit exported(path);
}

PrintPreview* showPrintPreview(WizardWindow& host, EditorContext& context, SheetSource source,
    bool exportWhenReady, std::function<void()> onPrint)
{
    // The caption is copied before the source is moved into the page.
    const QString caption = source.title;
    auto owned = std::make_unique<PrintPreview>(context, std::move(source), exportWhenReady);
    PrintPreview* page = owned.get();
    // Shared by the host's apply and the print icon: the page closes first, then onPrint runs.
    const auto print = [&host, onPrint = std::move(onPrint)] {
        host.closePage();
        onPrint();
    };
    // The page is the context object, so these connections end with the page.
    QObject::connect(&host, &WizardWindow::applyRequested, page, print);
    QObject::connect(page, &PrintPreview::printRequested, page, print);
    // Returns null when the host does not show the page.
    if (!host.showPage(std::move(owned), caption, PrintPreview::tr("&Print")))
        return nullptr;
    return page;
}
