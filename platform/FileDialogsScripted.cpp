/*
 * All three dialogs go through next, which logs each request with whether it was a save and hands
 * out queued answers oldest first.
 */
#include "platform/FileDialogsScripted.h"

QString FileDialogsScripted::openFile(QWidget*, const Request& request)
{
    return next(false, request).path;
}

QString FileDialogsScripted::saveFile(QWidget*, const Request& request)
{
    return next(true, request).path;
}

FileDialogs::SaveChoice FileDialogsScripted::saveFileChoosingFilter(QWidget*, const Request& request)
{
    return next(true, request);
}

FileDialogs::SaveChoice FileDialogsScripted::next(bool save, const Request& request)
{
    calls.append({ save, request });
    if (answers_.isEmpty())
        return { {}, request.filterIndex };
    SaveChoice answer = answers_.takeFirst();
    // An answer queued with the default −1 returns the request's own filter, e.g. 1 for the
    // drawing filter.
    if (answer.filterIndex < 0)
        answer.filterIndex = request.filterIndex;
    return answer;
}
