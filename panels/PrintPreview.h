#pragma once

#include "panels/SheetSource.h"
#include "panels/SheetView.h"
#include "platform/Bitmap24.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class EditorContext;
class HintBox;
class QLabel;
class QToolButton;
class WizardWindow;

// The view of the print preview: the sheet's picture at its size.
class PreviewSheetView : public SheetView {
    Q_OBJECT
public:
    using SheetView::SheetView;
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

protected:
    void paintSheet(QPainter& painter, QPoint origin) override;

private:
    QImage picture_;
};

// The print preview: the sheet laid out exactly as it prints (the same
// cards and positions), shown at the paper's real size on the screen. It is
// prepared a moment after it shows, so that the window is there first; from
// it the user prints the drawing or exports the picture shown.
class PrintPreview : public QWidget {
    Q_OBJECT
public:
    // With `exportWhenReady` the export starts as soon as the sheet shows.
    PrintPreview(EditorContext& context, SheetSource source, bool exportWhenReady, QWidget* parent = nullptr);

    // Renders and shows the sheet (the 200 ms timer runs it); then exports
    // when asked to at the start. Nothing shows for a drawing without page
    // setup or one whose window has gone.
    void prepare();
    bool prepared() const { return !picture_.isNull(); }
    // The picture shown, at the screen's resolution.
    const Bitmap24& picture() const { return picture_; }
    // Asks for a file and writes the picture shown (a PDF of the sheet for
    // ".pdf"). Nothing happens before the sheet shows.
    void exportPreview();

    PreviewSheetView* view() const { return view_; }
    HintBox* hints() const { return hints_; }
    QToolButton* exportIcon() const { return exportIcon_; }
    QToolButton* printIcon() const { return printIcon_; }

    static inline const QString kExportLink = QStringLiteral("export");

signals:
    // The user asked to print the previewed drawing (the print icon).
    void printRequested();
    // An export was written to this file.
    void exported(const QString& path);

private:
    EditorContext& context_;
    SheetSource source_;
    bool exportWhenReady_ = false;
    Bitmap24 picture_;
    QTimer prepareTimer_;
    PreviewSheetView* view_ = nullptr;
    HintBox* hints_ = nullptr;
    QToolButton* exportIcon_ = nullptr;
    QToolButton* printIcon_ = nullptr;
};

// Shows the preview of `source` in `host`, captioned with the drawing's
// title, with the buttons "Print" and "Cancel". Print and the print icon
// close it and call `onPrint`.
PrintPreview* showPrintPreview(WizardWindow& host, EditorContext& context, SheetSource source,
    bool exportWhenReady, std::function<void()> onPrint);
