#pragma once

#include "DocumentWindowFixture.h"

#include "canvas/ToolItems.h"
#include "canvas/widgets/CanvasImage.h"
#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "render/TextRendering.h"
#include "shell/KeyWatcher.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

// A document window at zoom 1 on a canvas from item coordinate 0, driven by
// real mouse events on its canvas and real keys through the application's
// key watcher, with items made as the tools make them.
class CanvasEditing : public DocumentWindowFixture {
protected:
    CanvasEditing()
    {
        canvasForNewDrawings(1, 0, 0, 800, 600);
        w = newWindow(900, 700);
        keys = std::make_unique<KeyWatcher>(w.get(), [this] { return w.get(); });
    }

    ItemRecord* make(std::int32_t kind, std::vector<QPoint> points, int shape = 0)
    {
        return makeToolItem(w->items(), { kind, std::move(points), shape }, preferences, context.screen());
    }
    ItemRecord* line(QPoint a, QPoint b, double weight = 0.0)
    {
        ItemRecord* r = make(kinds::kLine, { a, b });
        r->body.lineWeight = weight;
        r->body.direction = -1;
        return r;
    }
    // A text line on the baseline a b, level and free to turn.
    ItemRecord* text(const std::u16string& content, QPoint a, QPoint b, int justification = 1)
    {
        ItemRecord* t = make(kinds::kText, { a, b });
        setText(t, content);
        t->body.textAngle = 0;
        t->body.presetTextAngle = -1;
        t->body.justification = static_cast<std::uint8_t>(justification);
        textBox(*t, context.screen());
        return t;
    }

    QPoint screen(QPoint doc) const
    {
        return { w->docToScreen(doc.x(), w->tileX()), w->docToScreen(doc.y(), w->tileY()) };
    }
    QWidget* canvas() const { return w->canvasImage(); }
    void click(QPoint doc, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mouseClick(canvas(), Qt::LeftButton, mods, screen(doc));
    }
    // The mouse moved over the canvas with no button held.
    void moveMouse(QPoint doc)
    {
        const QPoint at = screen(doc);
        QMouseEvent move(QEvent::MouseMove, at, canvas()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas(), &move);
    }
    // A double-click as the window system reports it: press, release, press,
    // double-click, release.
    void doubleClick(QPoint doc)
    {
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, screen(doc));
        QTest::mousePress(canvas(), Qt::LeftButton, {}, screen(doc));
        QTest::mouseDClick(canvas(), Qt::LeftButton, {}, screen(doc));
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, screen(doc));
    }
    void drag(QPoint fromDoc, QPoint toDoc, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mousePress(canvas(), Qt::LeftButton, mods, screen(fromDoc));
        QTest::mouseMove(canvas(), screen((fromDoc + toDoc) / 2));
        QTest::mouseMove(canvas(), screen(toDoc));
        QTest::mouseRelease(canvas(), Qt::LeftButton, mods, screen(toDoc));
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(canvas(), k, mods); }

    // The live copy of an item after edits superseded it.
    ItemRecord* live(ItemRecord* r) const { return liveVersion(w->items(), r); }
    bool selected(ItemRecord* r) const { return live(r)->body.selected != 0; }
    QPoint anchor(ItemRecord* r, int i) const
    {
        const PointEntry& p = live(r)->pointList[std::size_t(i)];
        return { p.x(0), p.y(0) };
    }
    std::vector<QPoint> anchors(const ItemRecord* r) const
    {
        std::vector<QPoint> points;
        for (const PointEntry& p : r->pointList)
            points.emplace_back(p.x(0), p.y(0));
        return points;
    }
    static QPoint first(const ItemRecord* r) { return { r->body.x1, r->body.y1 }; }
    static QPoint second(const ItemRecord* r) { return { r->body.x2, r->body.y2 }; }
    // The live drawn items, oldest first.
    std::vector<ItemRecord*> drawn() const
    {
        std::vector<ItemRecord*> found;
        for (ItemRecord& r : w->items())
            if (r.body.hidden == 0 && r.body.inProgress == 0 && kinds::isDrawnItem(r.body.kind))
                found.push_back(&r);
        return found;
    }

    std::unique_ptr<DocumentWindow> w;
    std::unique_ptr<KeyWatcher> keys;
};
