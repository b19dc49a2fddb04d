#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

struct ItemList;

// The drawing a print dialog or preview works on, with the document window
// that owns it: once the window is closed the drawing is gone with it.
struct SheetSource {
    QPointer<QObject> owner;
    const ItemList* items = nullptr;
    QString title;
    QByteArray selection;

    // The drawing, or null once its window has been closed.
    const ItemList* drawing() const { return owner ? items : nullptr; }
};
