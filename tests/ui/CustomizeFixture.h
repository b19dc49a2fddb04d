#pragma once

#include "ToolPagesFixture.h"

#include "panels/CustomListPage.h"
#include "panels/CustomizeWindow.h"
#include "panels/WizardWindow.h"
#include "shell/CustomizeCommands.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// A main window with one new drawing whose preferences live in a settings
// file of their own, for driving the customisation dialogs as a user does.
class CustomizeFixture : public ToolPagesFixture {
protected:
    CustomizeFixture() { context.loadSettings(std::make_unique<SettingsStore>(config.path())); }

    CustomizeWindow* customizeHost() const { return window->customizeCommands().customizeWindow(); }
    WizardWindow* wizardHost() const { return window->wizardWindow(); }

    // The page on show in either host, as T.
    template <class T> T* shownPage() const
    {
        for (WizardWindow* host : { static_cast<WizardWindow*>(customizeHost()), wizardHost() })
            if (auto* page = qobject_cast<T*>(host->page()); page && host->isVisible())
                return page;
        return nullptr;
    }
    // Runs a menu entry and waits for the page it shows.
    template <class T> T* open(const char* action)
    {
        window->action(QString::fromLatin1(action))->trigger();
        T* page = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (page = shownPage<T>()) != nullptr; }, 2000)) << action;
        return page;
    }

    static void clickRow(CustomListPage* page, int entry)
    {
        QListWidget* column = page->entryColumn();
        const QRect row = column->visualItemRect(column->item(entry));
        QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, row.center());
        ASSERT_EQ(page->currentEntry(), entry);
    }
    // Replaces the text of the page's field `name` by typing.
    static void type(QWidget* page, const char* name, const QString& text)
    {
        auto* field = page->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr) << name;
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    // Picks an entry of a plain list by its caption, by keyboard.
    static void pick(QWidget* page, const char* name, const QString& caption)
    {
        auto* list = page->findChild<QComboBox*>(QString::fromLatin1(name));
        ASSERT_NE(list, nullptr) << name;
        const int index = list->findText(caption);
        ASSERT_GE(index, 0) << caption.toStdString();
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->currentIndex(), index);
    }

    // The host of `page` closes with its first or second button.
    static void click(QWidget* page, bool save)
    {
        auto* host = qobject_cast<WizardWindow*>(page->window());
        ASSERT_NE(host, nullptr);
        QTest::mouseClick(save ? host->applyButton() : host->cancelButton(), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([host] { return !host->isVisible(); }, 2000));
    }

    // What the next run of the program reads from the settings file.
    Preferences storedPreferences() const
    {
        Preferences stored(ScreenMetrics { 96, 96 });
        SettingsStore store(config.path());
        EXPECT_TRUE(loadSettings(stored, store));
        return stored;
    }

    // The captions of a side panel list's user entries.
    QStringList userEntries(const char* name) const
    {
        PropertyList* l = list(name);
        return l ? captions(l).mid(l->customizeIndex() + 1) : QStringList();
    }

    TempConfig config;
};
