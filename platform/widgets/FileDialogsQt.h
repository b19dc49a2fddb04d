/*
 * Qt-backed file dialogs; all three calls share one dialog routine and differ only in mode and
 * result.
 */
#pragma once

#include "platform/FileDialogs.h"

// The platform's file dialogs through QFileDialog.
class FileDialogsQt : public FileDialogs {
public:
    QString openFile(QWidget* parent, const Request& request) override;
    QString saveFile(QWidget* parent, const Request& request) override;
    SaveChoice saveFileChoosingFilter(QWidget* parent, const Request& request) override;
};
