// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Back and Forward in the window: across page changes and scrolls, by the
// top strip's buttons, Alt+Left/Alt+Right and the mouse's side buttons.
#include "Ex3DButton.h"
#include "MainFormFixture.h"
#include "WindowFeatures.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

using History = MainFormFixture;

// The visits go from the start page 10 to 30 (scrolled to 300), then 1, 55 and 0. The steps walk
// back four places to page 10 and forward four to page 0, mixing buttons, Alt+arrows and mouse
// side buttons, and each return must restore the page, the title and the scroll place.
TEST_F(History, BackAndForwardReturnToPagesAndScrollPlaces) {
    createForm();
    // The window is made active and waited for, so the later Alt+arrow key clicks reach an active
    // window.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* back = form->findChild<TEx3DButton*>(QStringLiteral("BackButton"));
    auto* forward = form->findChild<TEx3DButton*>(QStringLiteral("ForwardButton"));
    ASSERT_TRUE(back && forward);
    EXPECT_EQ(back->toolTip(), QStringLiteral("Zpět (Alt+šipka vlevo)"));
    EXPECT_EQ(forward->toolTip(), QStringLiteral("Vpřed (Alt+šipka vpravo)"));
    // Nothing has been visited yet, so there is nothing to go back to.
    EXPECT_FALSE(back->isEnabled());

    clickTopic(3);
    // The scroll is made after arriving on page 30, so the history must keep the place the reader
    // left, not the place the page was opened at.
    form->sheet(QStringLiteral("ScrollBox3"))->setPosition(0, 300); // the reader scrolls
    clickTopic(11);
    clickIndex(QStringLiteral("Slovesa - Předminulý čas"));
    // The test reads the place the index entry left rather than using a fixed number, because
    // where the entry scrolls to depends on the sheet's size.
    const QPoint verbs = position("ScrollBox55");
    clickTopic(14);
    EXPECT_TRUE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());

    struct Step {
        const char* how;
        const char* page;
        // Pages "1" and "0" are checked only by page and title.
        const char* sheet; // nullptr: no sheet to check
        QPoint where;
        const char16_t* title;
    };
    const QPoint nounsTop(0, 0);
    const Step steps[] = {
        {"button back", "55", "ScrollBox55", verbs, u"Slovesa"},
        {"Alt+Left", "1", nullptr, {}, u"Rejstřík"},
        {"mouse back", "30", "ScrollBox3", QPoint(0, 300), u"Zájmena"},
        {"mouse back", "10", "ScrollBox1", nounsTop, u"Podstatná jména"},
        {"Alt+Right", "30", "ScrollBox3", QPoint(0, 300), u"Zájmena"},
        {"mouse forward", "1", nullptr, {}, u"Rejstřík"},
        {"button forward", "55", "ScrollBox55", verbs, u"Slovesa"},
        {"button forward", "0", nullptr, {}, u"O aplikaci"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.how);
        const QString how = QString::fromLatin1(s.how);
        // The step's how string picks the input. "button back" and "button forward" click the
        // buttons. Strings starting with "Alt" send Alt+Left or Alt+Right to the topic tree.
        // Anything else clicks the back or forward mouse button on the chapter list.
        if (how == QLatin1String("button back"))
            QTest::mouseClick(back, Qt::LeftButton, {}, QPoint(5, 5));
        else if (how == QLatin1String("button forward"))
            QTest::mouseClick(forward, Qt::LeftButton, {}, QPoint(5, 5));
        else if (how.startsWith(QLatin1String("Alt")))
            QTest::keyClick(form->topicTree(),
                            how.endsWith(QLatin1String("Left")) ? Qt::Key_Left : Qt::Key_Right,
                            Qt::AltModifier);
        else
            QTest::mouseClick(form->chapterList()->viewport(),
                              how.endsWith(QLatin1String("back")) ? Qt::BackButton
                                                                  : Qt::ForwardButton);
        EXPECT_EQ(activePage(), QString::fromLatin1(s.page));
        EXPECT_EQ(title(), QString::fromUtf16(s.title));
        if (s.sheet) {
            EXPECT_EQ(position(s.sheet), s.where);
        }
    }
    // After the last forward step the window is at the newest place, so there is nothing ahead.
    EXPECT_FALSE(forward->isEnabled());

    // Going somewhere new from the middle drops what was ahead.
    QTest::mouseClick(back, Qt::LeftButton, {}, QPoint(5, 5));
    // From page 0 two backs lead through 55 to 1. Going to topic 9 from there drops 55 and 0 from
    // ahead, so forward is disabled and back returns to 1.
    QTest::mouseClick(back, Qt::LeftButton, {}, QPoint(5, 5));
    clickTopic(9);
    EXPECT_FALSE(forward->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(activePage(), QStringLiteral("1"));
}

TEST_F(History, ScrollingOnOnePageByChaptersIsHistoryToo) {
    createForm();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    clickTopic(1);
    clickChapter(QStringLiteral("Pád"));
    clickChapter(QStringLiteral("Člen"));
    const QPoint article = position("ScrollBox1");
    QTest::keyClick(form->topicTree(), Qt::Key_Left, Qt::AltModifier);
    // The expected place is (350, 0) clamped as the scroll bars would clamp it: horizontally
    // min(350, max(0, extent width - viewport width)), so a wide enough sheet gives 350 and a
    // narrower one gives less.
    EXPECT_EQ(position("ScrollBox1"), expectedPosition("ScrollBox1", 350, 0));
    QTest::keyClick(form->topicTree(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(position("ScrollBox1"), article);
    // However many places are visited, the history holds at most PlaceHistory::kMaxEntries
    // entries.
    EXPECT_LE(form->features().history->history().size(), PlaceHistory::kMaxEntries);
}

} // namespace
