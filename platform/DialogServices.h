#pragma once

class ColorDialog;
class FileDialogs;
class UserPrompt;

// The dialogs through which the program asks the user: message boxes, the
// open and save file dialogs and the colour dialog. The editor passes the
// platform's (PlatformDialogs); tests pass scripted ones, the command-line
// modes ones that answer without anyone there. The prompt and the file
// dialogs may not be null; without a colour dialog (null) choosing a colour
// is cancelled at once.
struct DialogServices {
    UserPrompt* prompt = nullptr;
    FileDialogs* fileDialogs = nullptr;
    ColorDialog* colorDialog = nullptr;
};
