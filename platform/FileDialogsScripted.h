#pragma once

#include "platform/FileDialogs.h"

#include <QList>

// File dialogs for tests: each call takes the next queued answer (an empty
// answer, or an empty queue, is a cancelled dialog) and records the request.
class FileDialogsScripted : public FileDialogs {
public:
    QString openFile(QWidget* parent, const Request& request) override;
    QString saveFile(QWidget* parent, const Request& request) override;
    // Answers with the queued path and filter; an answer queued without a
    // filter keeps the request's.
    SaveChoice saveFileChoosingFilter(QWidget* parent, const Request& request) override;

    void queueAnswer(const QString& path, int filterIndex = -1) { answers_.append({ path, filterIndex }); }

    struct Call {
        bool save = false;
        Request request;
    };
    QList<Call> calls;

private:
    SaveChoice next(bool save, const Request& request);
    QList<SaveChoice> answers_;
};
