/*
 * Drives FileDialogsQt::saveFileChoosingFilter through a real modal QFileDialog. Before each call,
 * answerDialog queues a zero-delay timer that, once the dialog is up, picks a filter entry, types
 * a name and accepts. The test then checks the returned path and filter index against the entry
 * picked and the name typed.
 */
#include "platform/widgets/FileDialogsQt.h"
#include "support/TestPaths.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Answers the next file dialog as a user would: picks the filter entry,
// types the name and presses Save.
void answerDialog(int filterEntry, const QString& typed)
{
    // The zero-delay timer runs only once an event loop spins, which happens while the modal
    // dialog is open. That is why answerDialog must be called before the save call: queued after
    // it, the timer would never run while the dialog blocks.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Qt's own widget-based QFileDialog has children named "fileTypeCombo" and "fileNameEdit";
        // a native dialog has no such children, so these asserts would fail.
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        // What the list sends when the user picks an entry.
        types->setCurrentIndex(filterEntry);
        // setCurrentIndex alone never emits activated or textActivated, because Qt sends those
        // only on user interaction; emitting them makes the dialog react as it would to a real
        // pick.
        emit types->activated(filterEntry);
        emit types->textActivated(types->currentText());
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(typed);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

TEST(FileDialogsQt, ANameTypedWithoutExtensionTakesTheChosenFilters)
{
    const QString folder = testpaths::scratchDir() + QStringLiteral("/filedialog");
    QDir().mkpath(folder);
    FileDialogs::Request request;
    request.title = QStringLiteral("Export");
    request.folder = folder;
    // Entries are description|pattern pairs separated by '|', giving three filter entries at
    // indices 0, 1 and 2. Entry 0 has two patterns, so a typed name takes defaultSuffix "jpg".
    // Each case expects filterIndex to equal the combo entry picked, so the returned index counts
    // from 0.
    request.filter = QStringLiteral("JPEG Image Files (*.jpg,*.jpeg)|*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp"
                                    "|PNG Images (*.png)|*.png");
    request.filterIndex = 1;
    request.defaultSuffix = QStringLiteral("jpg");
    struct Case {
        int filter;
        const char* typed;
        const char* chosen;
    };
    // Example: entry 2 (*.png) with "sheet" gives "sheet.png", while "sheet.ico" already has an
    // extension and is kept as typed.
    const Case cases[] = {
        { 2, "sheet", "sheet.png" },
        { 1, "sheet", "sheet.bmp" },
        { 0, "sheet", "sheet.jpg" }, // two extensions: the dialog's default
        { 2, "sheet.ico", "sheet.ico" },
    };
    FileDialogsQt dialogs;
    for (const Case& c : cases) {
        answerDialog(c.filter, QString::fromLatin1(c.typed));
        const FileDialogs::SaveChoice choice = dialogs.saveFileChoosingFilter(nullptr, request);
        EXPECT_EQ(choice.path, folder + u'/' + QString::fromLatin1(c.chosen)) << choice.path.toStdString();
        EXPECT_EQ(choice.filterIndex, c.filter) << c.typed;
    }
}

} // namespace
