#pragma once

#include <QByteArray>
#include <QWidget>

#include <functional>

class CardAreaSketch;
class HintBox;
class QLabel;
class WizardWindow;
struct HeaderBody;

// "Prepare Print": the user picks the card positions of a sheet to print,
// by clicking the rectangles of a symbolic sheet or with the links that
// choose all or none of them.
class PrintSelection : public QWidget {
    Q_OBJECT
public:
    // What the host's first button does with the choice.
    enum class Mode { Print, Preview };

    PrintSelection(
        const HeaderBody* header, const QByteArray& selection, Mode mode, QWidget* parent = nullptr);

    Mode mode() const { return mode_; }
    const QByteArray& selection() const;
    // The host's first button: confirms the choice.
    void confirm();
    CardAreaSketch* sketch() const { return sketch_; }
    HintBox* hints() const { return hints_; }

    // The link words and what they do.
    static inline const QString kAllAreasLink = QStringLiteral("all");
    static inline const QString kNoAreasLink = QStringLiteral("none");

signals:
    // The user confirmed the choice with the host's first button.
    void chosen(const QByteArray& selection, Mode mode);

private:
    void followLink(const QString& link);

    Mode mode_;
    CardAreaSketch* sketch_ = nullptr;
    HintBox* hints_ = nullptr;
};

// Shows "Prepare Print" in `host` (caption "Options", first button "Print"
// or "Preview"); the host closes when the user confirms, after `onChosen`
// has the choice, or cancels. Null when the host keeps another page.
PrintSelection* showPrintSelection(WizardWindow& host, const HeaderBody* header, const QByteArray& selection,
    PrintSelection::Mode mode, std::function<void(const QByteArray&)> onChosen);
