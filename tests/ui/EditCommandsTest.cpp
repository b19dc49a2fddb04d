// The commands on the selection as the main window offers them: the Edit
// menu, its keys and the upper menu's buttons, on the active drawing.
#include "MainWindowFixture.h"

#include "canvas/ToolItems.h"
#include "canvas/widgets/CanvasImage.h"
#include "fixtures/RenderFixtures.h"
#include "model/ItemKinds.h"
#include "model/ItemRecord.h"
#include "shell/CommandBar.h"
#include "shell/CommandButton.h"

#include <QApplication>
#include <QFile>

#include <algorithm>
#include <functional>

namespace {

// A main window wide enough for its whole button row, holding one new active drawing, with helpers
// that click, move the mouse and type in drawing coordinates and read back the Edit menu's and
// upper menu's state.
class EditCommands : public MainWindowFixture {
protected:
    EditCommands()
    {
        // Wide enough for every upper-menu button to stand in the row.
        window->resize(1900, 900);
        // An empty name opens a new untitled drawing, which every test then works on.
        doc = window->openDocument({});
        // The window has to be active before keys can reach its focus widget.
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    ItemRecord* line(QPoint a, QPoint b)
    {
        // The line is made the way the line tool would make it, with the context's preferences and
        // screen.
        ItemRecord* r = makeToolItem(
            doc->items(), { kinds::kLine, { a, b }, 0 }, context.preferences(), context.screen());
        r->body.direction = -1;
        return r;
    }
    // Drawing coordinates become canvas-widget coordinates through docToScreen with the current
    // tile offsets.
    QPoint screen(QPoint p) const { return { doc->docToScreen(p.x(), doc->tileX()), doc->docToScreen(p.y(), doc->tileY()) }; }
    void click(QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(doc->canvasImage(), button, modifiers, screen(p));
    }
    void moveMouse(QPoint p)
    {
        const QPoint at = screen(p);
        QWidget* canvas = doc->canvasImage();
        // The move is sent with no button held and delivered through sendEvent, so its handler has
        // run before the next line.
        QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        // Keys go to the focus widget, or to the main window when nothing has focus.
        QTest::keyClick(focus ? focus : window.get(), key, modifiers);
    }
    void trigger(const char* entry) { window->action(QString::fromLatin1(entry))->trigger(); }
    void button(UpperButton which) { QTest::mouseClick(window->commandBar()->button(which), Qt::LeftButton); }
    bool enabled(const char* entry) const { return window->action(QString::fromLatin1(entry))->isEnabled(); }
    bool shown(UpperButton which) const
    {
        const CommandBar* bar = window->commandBar();
        const std::vector<UpperButton> over = bar->overflowed();
        // A button counts as shown if it stands in the row or has overflowed into the bar's
        // overflow list.
        return !bar->button(which)->isHidden() || std::find(over.begin(), over.end(), which) != over.end();
    }
    // Only records with hidden == 0, in list order, so pasted copies come after the records they
    // were copied from.
    std::vector<ItemRecord*> visible(std::int32_t kind) const
    {
        std::vector<ItemRecord*> found;
        for (ItemRecord& r : doc->items())
            if (r.body.hidden == 0 && r.body.kind == kind)
                found.push_back(&r);
        return found;
    }
    // Follows a hidden record to the record whose replacesStep names its step, taking the last
    // such in the list, until a visible record is reached or none is found.
    ItemRecord* live(ItemRecord* r) const
    {
        while (r && r->body.hidden) {
            ItemRecord* next = nullptr;
            for (ItemRecord& c : doc->items())
                if (c.body.replacesStep == r->body.stepNumber)
                    next = &c;
            r = next;
        }
        return r;
    }
    static QPoint first(const ItemRecord* r) { return { r->body.x1, r->body.y1 }; }
    static QPoint second(const ItemRecord* r) { return { r->body.x2, r->body.y2 }; }

    DocumentWindow* doc = nullptr;
};

TEST_F(EditCommands, CopyAndPasteWithEitherKeysPlaceTheCopyWhereTheUserClicks)
{
    struct Keys {
        Qt::Key copy;
        Qt::KeyboardModifiers copyModifiers;
        Qt::Key paste;
        Qt::KeyboardModifiers pasteModifiers;
    };
    // Ctrl+Insert with Shift+Insert, then Ctrl+C with Ctrl+V.
    const Keys keys[] = { { Qt::Key_Insert, Qt::ControlModifier, Qt::Key_Insert, Qt::ShiftModifier },
        { Qt::Key_C, Qt::ControlModifier, Qt::Key_V, Qt::ControlModifier } };
    // Placing snaps like every other move: here to 50 pixels.
    doc->setSnapHook([](QPoint p) { return QPoint((p.x() + 25) / 50 * 50, (p.y() + 25) / 50 * 50); });
    // Paste stays disabled until something has been copied.
    EXPECT_FALSE(enabled("paste"));
    for (const Keys& k : keys) {
        ItemRecord* original = line({ 100, 100 }, { 200, 100 });
        click({ 150, 100 });
        press(k.copy, k.copyModifiers);
        ASSERT_TRUE(enabled("paste"));
        EXPECT_TRUE(shown(UpperButton::Paste));
        press(k.paste, k.pasteModifiers);
        ASSERT_EQ(doc->editMode(), EditMode::PlacingPaste);
        ASSERT_EQ(visible(kinds::kLine).size(), 2u);
        ItemRecord* pasted = visible(kinds::kLine).back();
        // Before the mouse moves, the copy lies 10 pixels right of and below the original's start
        // at (100, 100), with no snap applied.
        EXPECT_EQ(first(pasted), QPoint(110, 110));
        EXPECT_FALSE(original->body.selected);
        // The centre follows the mouse; the right button places nothing.
        moveMouse({ 410, 290 });
        // The line's centre follows the mouse and snaps to 50 pixels: (410, 290) becomes (400,
        // 300), so the 100-pixel line starts at 350.
        EXPECT_EQ(first(pasted), QPoint(350, 300));
        click({ 200, 200 }, Qt::NoModifier, Qt::RightButton);
        EXPECT_EQ(doc->editMode(), EditMode::PlacingPaste);
        click({ 523, 417 });
        EXPECT_EQ(doc->editMode(), EditMode::Select);
        // Likewise (523, 417) snaps to a centre of (500, 400), giving ends at 450 and 550.
        EXPECT_EQ(first(pasted), QPoint(450, 400));
        EXPECT_EQ(second(pasted), QPoint(550, 400));
        EXPECT_TRUE(pasted->body.selected);
        EXPECT_TRUE(doc->isModified());
        // The paste and its placing are one step.
        press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(visible(kinds::kLine).size(), 1u);
        press(Qt::Key_Z, Qt::ControlModifier);
        // The second undo also removes the original, so each pass through the loop starts with an
        // empty drawing.
        EXPECT_TRUE(visible(kinds::kLine).empty());
    }
}

TEST_F(EditCommands, EscTakesThePasteAwayAndLeavesNoStep)
{
    line({ 100, 100 }, { 200, 100 });
    click({ 150, 100 });
    press(Qt::Key_C, Qt::ControlModifier);
    // With every modified flag cleared first, the check after Esc shows that the paste left no
    // trace.
    setModified(doc->items(), false);
    const int records = countRecords(doc->items());
    press(Qt::Key_V, Qt::ControlModifier);
    moveMouse({ 400, 300 });
    press(Qt::Key_Escape);
    EXPECT_EQ(doc->editMode(), EditMode::Select);
    // Esc removes the pasted records altogether rather than hiding them.
    EXPECT_EQ(countRecords(doc->items()), records);
    EXPECT_FALSE(doc->isModified());
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(visible(kinds::kLine).empty()) << "the next undo is the line's own";
}

TEST_F(EditCommands, CommandsFollowTheSelectionAndTheClipboard)
{
    line({ 100, 100 }, { 200, 100 });
    line({ 100, 200 }, { 200, 200 });
    line({ 100, 300 }, { 200, 300 });
    struct Row {
        const char* step;
        std::function<void()> act;
        bool selection, paste, join, split, align, distribute;
    };
    // Each row acts on the state the previous rows left. Align needs two selected items and
    // distribute three; a joined group can be split but not joined again; after a split nothing
    // stays selected.
    const Row rows[] = {
        { "nothing selected", [&] { click({ 600, 500 }); }, false, false, false, false, false, false },
        { "one line", [&] { click({ 150, 100 }); }, true, false, false, false, false, false },
        { "copied", [&] { press(Qt::Key_C, Qt::ControlModifier); }, true, true, false, false, false, false },
        { "two lines", [&] { click({ 150, 200 }, Qt::ShiftModifier); }, true, true, true, false, true, false },
        { "three lines", [&] { click({ 150, 300 }, Qt::ShiftModifier); }, true, true, true, false, true, true },
        { "joined", [&] { trigger("joinItems"); }, true, true, false, true, false, false },
        { "split", [&] { trigger("splitGroup"); }, false, true, false, false, false, false },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.step);
        r.act();
        // These four entries follow any selection, one item or more.
        for (const char* entry : { "cut", "copy", "placeBehind", "placeOnTop" })
            EXPECT_EQ(enabled(entry), r.selection) << entry;
        EXPECT_EQ(enabled("paste"), r.paste);
        EXPECT_EQ(enabled("joinItems"), r.join);
        EXPECT_EQ(enabled("splitGroup"), r.split);
        EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("alignMenu"))->menuAction()->isEnabled(), r.align);
        EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("distributeMenu"))->menuAction()->isEnabled(), r.distribute);
        for (UpperButton b : { UpperButton::ToBack, UpperButton::ToFront, UpperButton::Erase, UpperButton::Copy })
            EXPECT_EQ(shown(b), r.selection) << int(b);
        EXPECT_EQ(shown(UpperButton::Paste), r.paste);
        EXPECT_EQ(shown(UpperButton::JoinItems), r.join);
        EXPECT_EQ(shown(UpperButton::SplitGroup), r.split);
    }
}

TEST_F(EditCommands, AlignAndDistributeEntriesArrangeTheSelection)
{
    ItemRecord* a = line({ 100, 100 }, { 150, 100 });
    ItemRecord* b = line({ 170, 200 }, { 190, 200 });
    ItemRecord* c = line({ 400, 300 }, { 500, 300 });
    click({ 125, 100 });
    click({ 180, 200 }, Qt::ShiftModifier);
    click({ 450, 300 }, Qt::ShiftModifier);
    trigger("distributeHorizontally");
    // The span is 100 to 500, which is 400, and the lines' widths add up to 50 + 20 + 100 = 170.
    // That leaves two gaps of 115, so b starts at 150 + 115.
    EXPECT_EQ(first(live(b)).x(), 265);
    trigger("alignRight");
    // Right ends align to the rightmost, c's at 500.
    for (ItemRecord* r : { a, b, c })
        EXPECT_EQ(second(live(r)).x(), 500);
    // Undo takes back only the alignment, leaving the distribution in place.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(first(live(b)).x(), 265) << "each command is a step of its own";
}

TEST_F(EditCommands, StackingButtonsPlaceTheSelectionBehindAndOnTop)
{
    std::vector<ItemRecord*> lines;
    for (int i = 0; i < 5; ++i)
        lines.push_back(line({ 100, 100 + 50 * i }, { 300, 100 + 50 * i }));
    const auto order = [&] {
        std::vector<std::int32_t> z;
        for (ItemRecord* r : lines)
            z.push_back(live(r)->body.zOrder);
        return z;
    };
    click({ 200, 200 });
    // The middle line (y 200) goes to 1, and the two below it move up one place.
    button(UpperButton::ToBack);
    EXPECT_EQ(order(), (std::vector<std::int32_t> { 2, 3, 1, 4, 5 }));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(order(), (std::vector<std::int32_t> { 1, 2, 3, 4, 5 }));
    click({ 200, 100 });
    // The first line takes the top place, 5, and every line above it moves down one.
    button(UpperButton::ToFront);
    EXPECT_EQ(order(), (std::vector<std::int32_t> { 5, 1, 2, 3, 4 }));
    click({ 200, 300 });
    button(UpperButton::ToFront);
    // The last line, z 4 after the previous step, swaps places with the first line, which held 5.
    EXPECT_EQ(order(), (std::vector<std::int32_t> { 4, 1, 2, 3, 5 }));
    button(UpperButton::ToFront);
    EXPECT_EQ(order(), (std::vector<std::int32_t> { 4, 1, 2, 3, 5 })) << "the top item stays on top";
}

TEST_F(EditCommands, JoiningTwoGroupsIsUndoneInOneStep)
{
    ItemRecord* a = line({ 100, 100 }, { 200, 100 });
    ItemRecord* b = line({ 100, 150 }, { 200, 150 });
    ItemRecord* c = line({ 100, 300 }, { 200, 300 });
    ItemRecord* d = line({ 100, 350 }, { 200, 350 });
    const auto group = [&](ItemRecord* r) { return live(r)->body.groupId; };
    // Each pair is joined into a group of its own first.
    click({ 150, 100 });
    click({ 150, 150 }, Qt::ShiftModifier);
    button(UpperButton::JoinItems);
    click({ 150, 300 });
    click({ 150, 350 }, Qt::ShiftModifier);
    button(UpperButton::JoinItems);
    // Both groups got positive, distinct ids.
    const std::int32_t first = group(a), second = group(c);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    ASSERT_NE(first, second);
    // Clicking one member of each group, to join the two groups.
    click({ 150, 100 });
    click({ 150, 300 }, Qt::ShiftModifier);
    trigger("joinItems");
    // The two frames became one, and every line now carries a's group id.
    EXPECT_EQ(visible(kinds::kGroupFrame).size(), 1u);
    for (ItemRecord* r : { b, c, d })
        EXPECT_EQ(group(r), group(a));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(visible(kinds::kGroupFrame).size(), 2u);
    EXPECT_EQ(group(a), first);
    EXPECT_EQ(group(b), first);
    EXPECT_EQ(group(c), second);
    EXPECT_EQ(group(d), second);
}

TEST_F(EditCommands, APastedGroupIsAGroupOfItsOwn)
{
    line({ 100, 100 }, { 200, 100 });
    line({ 100, 150 }, { 200, 150 });
    click({ 150, 100 });
    click({ 150, 150 }, Qt::ShiftModifier);
    trigger("joinItems");
    press(Qt::Key_C, Qt::ControlModifier);
    press(Qt::Key_V, Qt::ControlModifier);
    click({ 400, 400 });
    const std::vector<ItemRecord*> lines = visible(kinds::kLine);
    ASSERT_EQ(lines.size(), 4u);
    // lines[2] and lines[3] are the pasted copies, since visible keeps list order.
    const std::int32_t pasted = lines[2]->body.groupId;
    // The pasted copies get a new, higher group id instead of the original's.
    EXPECT_GT(pasted, lines[0]->body.groupId);
    EXPECT_EQ(lines[3]->body.groupId, pasted);
    const std::vector<ItemRecord*> frames = visible(kinds::kGroupFrame);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1]->body.groupId, pasted);
    // A click on one pasted line selects its partner too.
    click({ 600, 500 });
    // 50 pixels along the 100-pixel pasted line, so the click lands on it.
    click(first(lines[3]) + QPoint(50, 0));
    EXPECT_TRUE(lines[2]->body.selected);
    EXPECT_FALSE(lines[0]->body.selected);
}

TEST_F(EditCommands, InsertingADrawingFilePastesItAndKeepsItForPaste)
{
    ItemList file;
    renderfixture::addHeader(file, 400, 300);
    renderfixture::addLine(file, { 10, 10 }, { 60, 10 });
    renderfixture::addLine(file, { 10, 40 }, { 60, 40 });
    const QString path = folder() + "/parts.tvle";
    // A header and two lines make the smallest drawing file the insert accepts.
    ASSERT_TRUE(writeDrawing(path, file));
    ASSERT_TRUE(window->insertDrawingFile(path));
    // Inserting starts placing the file's items the same way a paste does.
    EXPECT_EQ(doc->editMode(), EditMode::PlacingPaste);
    EXPECT_EQ(visible(kinds::kLine).size(), 2u);
    click({ 300, 300 });
    EXPECT_TRUE(enabled("paste"));
    press(Qt::Key_V, Qt::ControlModifier);
    // The inserted items stay on the clipboard, so Ctrl+V brings a second copy.
    EXPECT_EQ(visible(kinds::kLine).size(), 4u);
    press(Qt::Key_Escape);
    // Esc takes away only the second copy, leaving the placed insert.
    EXPECT_EQ(visible(kinds::kLine).size(), 2u);

    const QString broken = folder() + "/broken.tvle";
    QFile out(broken);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Records without the drawing signature: the user declines to read them.
    out.write(QByteArray(1000, 'x'));
    out.close();
    // Undoing the insert leaves a redo step, which the failed insert must not discard.
    press(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(visible(kinds::kLine).empty());
    prompt.asked.clear();
    EXPECT_FALSE(window->insertDrawingFile(broken));
    EXPECT_FALSE(prompt.asked.isEmpty()) << "the user is asked";
    EXPECT_TRUE(enabled("paste")) << "the clipboard keeps what it held";
    EXPECT_TRUE(doc->canRedo()) << "the history keeps its redo step";
}

} // namespace
