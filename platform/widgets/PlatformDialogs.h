#pragma once

#include "platform/DialogServices.h"
#include "platform/widgets/ColorDialogQt.h"
#include "platform/widgets/FileDialogsQt.h"
#include "platform/widgets/MessageBoxPrompt.h"

// The platform's message boxes, file dialogs and colour dialog, for the editor's run.
class PlatformDialogs {
public:
    DialogServices services() { return { &prompt_, &fileDialogs_, &colorDialog_ }; }

private:
    MessageBoxPrompt prompt_;
    FileDialogsQt fileDialogs_;
    ColorDialogQt colorDialog_;
};
