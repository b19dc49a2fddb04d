// Editing a text line in place after a double-click, and what a double-click
// elsewhere asks for, through real mouse events and keys.
#include "CanvasEditingFixture.h"

#include "canvas/TextAnchor.h"
#include "model/History.h"

#include <vector>

namespace {

class TextEditing : public CanvasEditing {
protected:
    // A two-line text whose last line stands on a baseline longer than it.
    ItemRecord* twoLines() { return text(u"abc\u2028defg", { 100, 300 }, { 400, 300 }); }
    // A point inside the last line's glyph cells, clear of the handles.
    static constexpr QPoint kInside { 130, 294 };

    // The single click selects the text first, so the double-click then finds a selected text line
    // to edit.
    void edit(QPoint at = kInside)
    {
        click(at);
        doubleClick(at);
        // The double-click is decided 200 ms later.
        QTest::qWait(260);
    }
    void type(const QString& characters) { QTest::keyClicks(canvas(), characters); }
    std::u16string textOf(ItemRecord* t) const { return getText(live(t)); }
};

TEST_F(TextEditing, ADoubleClickEditsTheOnlySelectedTextLine)
{
    ItemRecord* t = twoLines();
    edit();
    ASSERT_TRUE(w->editingText());
    // Typing a bar shows where the caret stands in the stored text.
    type(QStringLiteral("|"));
    EXPECT_EQ(textOf(t), u"abc\u2028defg|") << "the caret starts after the last character";
    key(Qt::Key_Escape);
    EXPECT_FALSE(w->editingText());

    // A double-click away from it selects nothing, so edits nothing.
    doubleClick({ 600, 500 });
    // The same wait as in edit, so that the delayed double-click has been decided before checking.
    QTest::qWait(260);
    EXPECT_FALSE(w->editingText());
}

TEST_F(TextEditing, KeysMoveTheCaretAndChangeTheText)
{
    struct Case {
        std::vector<Qt::Key> keys;
        const char16_t* expected; // with "|" typed where the caret ends
    };
    using K = std::vector<Qt::Key>;
    // Each case starts with the caret after "g". Up from column 4 of "defg" lands at the end of
    // the shorter "abc", while Home then Up keeps column 0. Backspace at the start of the second
    // line removes the separator and joins the lines. Delete at the very end changes nothing, and
    // Return inserts U+2028.
    const Case cases[] = {
        { K {}, u"abc\u2028defg|" },
        { K { Qt::Key_Home }, u"abc\u2028|defg" },
        { K { Qt::Key_Home, Qt::Key_End }, u"abc\u2028defg|" },
        { K { Qt::Key_PageUp }, u"|abc\u2028defg" },
        { K { Qt::Key_PageUp, Qt::Key_PageDown }, u"abc\u2028defg|" },
        { K { Qt::Key_Left, Qt::Key_Left }, u"abc\u2028de|fg" },
        { K { Qt::Key_Right }, u"abc\u2028defg|" },
        { K { Qt::Key_Up }, u"abc|\u2028defg" },
        { K { Qt::Key_Home, Qt::Key_Up }, u"|abc\u2028defg" },
        { K { Qt::Key_PageUp, Qt::Key_Down }, u"abc\u2028|defg" },
        { K { Qt::Key_PageUp, Qt::Key_Up }, u"|abc\u2028defg" },
        { K { Qt::Key_Backspace }, u"abc\u2028def|" },
        { K { Qt::Key_Home, Qt::Key_Backspace }, u"abc|defg" },
        { K { Qt::Key_PageUp, Qt::Key_Delete }, u"|bc\u2028defg" },
        { K { Qt::Key_PageDown, Qt::Key_Delete }, u"abc\u2028defg|" },
        { K { Qt::Key_Home, Qt::Key_Return }, u"abc\u2028\u2028|defg" },
    };
    for (const Case& c : cases) {
        ItemRecord* t = twoLines();
        edit();
        for (Qt::Key k : c.keys)
            key(k);
        type(QStringLiteral("|"));
        EXPECT_EQ(textOf(t), std::u16string(c.expected)) << "after " << c.keys.size() << " keys";
        key(Qt::Key_Escape);
        eraseItem(w->items(), *live(t), context.screen());
    }
}

TEST_F(TextEditing, LineAndParagraphSeparatorsBreakTheLine)
{
    for (const char16_t separator : { u'\u2028', u'\u2029', u'\n' }) {
        ItemRecord* t = twoLines();
        edit();
        key(Qt::Key_Home);
        // character() takes the separator as typed input and reports it handled; each of the three
        // separators is stored as U+2028.
        EXPECT_TRUE(w->character(QString(QChar(separator))));
        EXPECT_EQ(textOf(t), u"abc\u2028\u2028defg") << int(separator);
        key(Qt::Key_Escape);
        eraseItem(w->items(), *live(t), context.screen());
    }
}

TEST_F(TextEditing, AClickInsideMovesTheCaretAndOneOutsideEndsTheEdit)
{
    ItemRecord* t = twoLines();
    // The last line stands on y 300, so the first line's baseline is h above it; the click below
    // is placed from that.
    const int h = lineHeight(*t, context.screen());
    edit();
    // Just above the first line's baseline, left of its first character.
    click({ 101, 300 - h - 3 });
    ASSERT_TRUE(w->editingText());
    type(QStringLiteral("|"));
    EXPECT_EQ(textOf(t), u"|abc\u2028defg");
    click({ 600, 500 });
    EXPECT_FALSE(w->editingText());
    EXPECT_TRUE(selected(t)) << "the click only ends the edit";
}

TEST_F(TextEditing, TheWholeEditIsOneUndoStepAndLookingIsNone)
{
    ItemRecord* t = twoLines();
    // Counted before either edit: moving the caret and then leaving must not add a history record.
    const int records = countRecords(w->items());
    edit();
    key(Qt::Key_Left);
    click({ 600, 500 });
    EXPECT_EQ(countRecords(w->items()), records) << "an edit without a change records nothing";

    edit();
    // "XY", then Backspace removing the Y, then Return adding a separator and "Z", leave "defgX",
    // U+2028, "Z".
    type(QStringLiteral("XY"));
    key(Qt::Key_Backspace);
    key(Qt::Key_Return);
    type(QStringLiteral("Z"));
    click({ 600, 500 });
    EXPECT_EQ(textOf(t), u"abc\u2028defgX\u2028Z");
    // One undo reverses all these keys together and brings back the record t with its first text.
    w->undo();
    EXPECT_EQ(live(t), t);
    EXPECT_EQ(getText(t), u"abc\u2028defg");
    EXPECT_EQ(drawn().size(), 1u);
}

TEST_F(TextEditing, ATextRubbedOutIsErasedAndOneUndoBringsItBack)
{
    // Once both characters are rubbed out, ending the edit erases the item rather than keeping an
    // empty text.
    text(u"ab", { 100, 300 }, { 400, 300 });
    edit();
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    click({ 600, 500 });
    EXPECT_TRUE(drawn().empty());
    w->undo();
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_EQ(getText(drawn().front()), u"ab");
}

TEST_F(TextEditing, AnEditedTextKeepsTheEndItsJustificationHolds)
{
    struct Case {
        int justification;
        bool box; // a baseline longer than the text
        const char* name;
    };
    const Case cases[] = { { 1, false, "left" }, { 2, false, "centre" }, { 3, false, "right" },
        { 1, true, "left box" }, { 3, true, "right box" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Start and end are both (200,300) at first. x2 is then set so the baseline is exactly as
        // wide as the text, or 300 long for the box cases, and textBox lays the text out again.
        ItemRecord* t = text(u"abc", { 200, 300 }, { 200, 300 }, c.justification);
        const int before = widestTextLine(*t, context.screen());
        t->body.x2 = 200 + (c.box ? 300 : before);
        textBox(*t, context.screen());
        const QPoint s = first(t), e = second(t);
        // A point just right of the start and above the baseline, so the double-click falls on the
        // text.
        edit({ 204, 294 });
        type(QStringLiteral("defgh"));
        const int after = widestTextLine(*live(t), context.screen());
        ASSERT_GT(after, before);
        const QPoint s2 = first(live(t)), e2 = second(live(t));
        EXPECT_EQ(s2.y(), 300);
        EXPECT_EQ(e2.y(), 300);
        // A box keeps both ends. A tight baseline grows from the end its justification holds: left
        // keeps the start, right keeps the end, and centre keeps the midpoint to within one pixel,
        // since halving an odd growth can round either way.
        if (c.box) {
            EXPECT_EQ(s2, s);
            EXPECT_EQ(e2, e);
        } else if (c.justification == 1) {
            EXPECT_EQ(s2, s);
            EXPECT_EQ(e2.x(), s.x() + after);
        } else if (c.justification == 3) {
            EXPECT_EQ(e2, e);
            EXPECT_EQ(s2.x(), e.x() - after);
        } else {
            EXPECT_NEAR(s2.x() + e2.x(), s.x() + e.x(), 1);
            EXPECT_EQ(e2.x() - s2.x(), after);
        }
        key(Qt::Key_Escape);
        eraseItem(w->items(), *live(t), context.screen());
    }
}

TEST_F(TextEditing, ADoubleClickNearAClipAsksForItsBoundary)
{
    // The clip's corners are set straight on the body as (100,100) and (300,200), and both sync
    // calls then run on the changed corners.
    ItemRecord* c = addNewItem(w->items(), kinds::kClip);
    c->body.x1 = 100;
    c->body.y1 = 100;
    c->body.x2 = 300;
    c->body.y2 = 200;
    syncRealCoordinates(c, context.screen());
    syncExtentFields(c);
    std::vector<ItemRecord*> asked;
    QObject::connect(w.get(), &DocumentWindow::clipEditRequested, [&asked](ItemRecord* clip) { asked.push_back(clip); });
    doubleClick({ 500, 500 });
    QTest::qWait(260);
    EXPECT_TRUE(asked.empty());
    // (200,106) lies 6 pixels inside the clip's top edge, near its boundary, while (500,500) is
    // outside it altogether.
    doubleClick({ 200, 106 });
    QTest::qWait(260);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front(), c);
    // The clip is selected and no text edit starts; the window only signals the request.
    EXPECT_TRUE(selected(c));
    EXPECT_FALSE(w->editingText());
}

} // namespace
