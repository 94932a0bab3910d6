// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The pages' zoom in the window: the keys and Ctrl with the wheel step it
// between 100 % and 200 %, Ctrl+0 brings the very picture of 100 % back,
// places land on the same content at any zoom, and the zoom is remembered.
#include "ConjugationPage.h"
#include "IrregularVerbsHeader.h"
#include "MainFormFixture.h"
#include "WindowFeatures.h"
#include "PageZoom.h"
#include "TablePanel.h"
#include "TolvexApi.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSettings>
#include <QWheelEvent>

#include <climits>

namespace {

// Tests page zoom in the main window. Ctrl with plus, equals, minus or the wheel steps it through
// 100, 110, 125, 150, 175 and 200, and Ctrl+0 brings it back to 100 with a picture identical to
// the first. A place is kept in unzoomed coordinates, so it shows the same content at any zoom,
// and Back returns there. The conjugation page and the irregular verbs header are zoomed too, and
// the zoom survives a restart, with a damaged stored value read as 100. The helpers press keys
// with Ctrl, send wheel events, look up a page's sheet and grab its picture.
class Zoom : public MainFormFixture {
protected:
    // The Tolvex library is bound once for the whole suite, from the test executable's folder; an
    // empty string means the binding succeeded.
    static void SetUpTestSuite() { ASSERT_EQ(BindTolvex(ExecutableDir()), QString()); }

    void activate() {
        // Key clicks on the form are handled only once it is the active window.
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void press(Qt::Key key) {
        QTest::keyClick(form.get(), key, Qt::ControlModifier);
        // Each press is followed by event processing so the zoom has been applied before the test
        // checks it.
        QApplication::processEvents();
    }
    void wheel(QWidget* over, int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(20, 20);
        // The angle delta is vertical only; 120 is one full wheel notch and 60 half of one.
        QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &event);
        QApplication::processEvents();
    }
    Sheet* shownSheet(const char* code) const { return form->pageSheet(QString::fromLatin1(code)); }
    QImage shot(const char* code) const {
        // Pending events are processed first, so the picture shows the latest zoom.
        QApplication::processEvents();
        return shownSheet(code)->grab().toImage();
    }
};

TEST_F(Zoom, KeysAndWheelStepBetween100And200) {
    createForm();
    activate();
    clickTopic(1); // nouns, page 10
    Sheet* nouns = shownSheet("10");
    ASSERT_TRUE(nouns->isVisible());
    const QImage at100 = shot("10");

    const struct {
        Qt::Key key;
        int zoom;
    } steps[] = {
        {Qt::Key_Minus, 100}, // the lower end stays
        {Qt::Key_Plus, 110},  {Qt::Key_Equal, 125}, {Qt::Key_Plus, 150},
        {Qt::Key_Plus, 175},  {Qt::Key_Plus, 200},  {Qt::Key_Plus, 200}, // the upper end stays
        {Qt::Key_Minus, 175}, {Qt::Key_0, 100},
    };
    for (const auto& s : steps) {
        press(s.key);
        EXPECT_EQ(form->features().zoom->pageZoom(), s.zoom) << s.key;
        EXPECT_EQ(nouns->shownZoom(), s.zoom) << s.key;
    }
    // Zooming to 175 and back must leave no trace in the page's rendering.
    EXPECT_EQ(shot("10"), at100) << "Ctrl+0 brings back exactly the picture of 100 %";

    // Ctrl with the wheel over any part of a page; without Ctrl it scrolls.
    QWidget* overPanel = nouns->content()->findChild<TTablePanel*>();
    ASSERT_TRUE(overPanel);
    wheel(nouns->viewport(), 120, Qt::ControlModifier);
    EXPECT_EQ(form->features().zoom->pageZoom(), 110);
    // Deltas add up: 60 alone is below one notch and changes nothing, and a second 60 makes 120,
    // one step from 110 to 125.
    wheel(overPanel, 60, Qt::ControlModifier); // half a notch waits for the other half
    EXPECT_EQ(form->features().zoom->pageZoom(), 110);
    wheel(overPanel, 60, Qt::ControlModifier);
    EXPECT_EQ(form->features().zoom->pageZoom(), 125);
    // -240 is two notches down: 125 goes to 110 and then to 100.
    wheel(nouns->viewport(), -240, Qt::ControlModifier);
    EXPECT_EQ(form->features().zoom->pageZoom(), 100);
    wheel(nouns->viewport(), 120, Qt::NoModifier);
    EXPECT_EQ(form->features().zoom->pageZoom(), 100);
    // Not the left panel.
    wheel(form->topicTree()->viewport(), 120, Qt::ControlModifier);
    EXPECT_EQ(form->features().zoom->pageZoom(), 100);
    // The topic tree keeps its small font, so Ctrl with the wheel over it has zoomed nothing.
    EXPECT_FALSE(form->topicTree()->font().pixelSize() > 11);
}

TEST_F(Zoom, APlaceLandsOnTheSameContentAtAnyZoom) {
    createForm();
    activate();
    // The place names page 30 and element 6, which lies below the top of the page.
    const Place place{QStringLiteral("30"), 6};
    form->showPlace(place);
    Sheet* sheet = shownSheet("30");
    const QPoint at100(sheet->horizontalPosition(), sheet->verticalPosition());
    ASSERT_GT(at100.y(), 0);
    // The position must be below the scroll maximum, so a zoomed scroll bar cannot clamp it and
    // hide a mismatch.
    ASSERT_LT(sheet->verticalScrollBar()->value(), sheet->verticalScrollBar()->maximum())
        << "a place the scroll bar does not clamp";
    // Finds the element whose top is nearest at or below the current vertical position, and
    // returns its index as text, or an empty string when there is none.
    const auto firstBelowTop = [sheet] {
        QString name;
        int best = INT_MAX;
        for (const SheetElementInfo& e : sheet->elements())
            if (e.rect.top() >= sheet->verticalPosition() && e.rect.top() < best) {
                best = e.rect.top();
                name = QString::number(e.index);
            }
        return name;
    };
    const QString topElement = firstBelowTop();

    clickTopic(1);
    // Three steps up from 100: 110, 125, then 150.
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Plus); // 150 %
    ASSERT_EQ(form->features().zoom->pageZoom(), 150);
    form->showPlace(place);
    EXPECT_EQ(sheet->shownZoom(), 150);
    // Positions are kept in unzoomed units, so they equal those at 100 %, while the scroll bar
    // moves by the zoomed length.
    EXPECT_EQ(QPoint(sheet->horizontalPosition(), sheet->verticalPosition()), at100);
    EXPECT_EQ(sheet->verticalScrollBar()->value(), ZoomedLength(at100.y(), 150));
    EXPECT_EQ(firstBelowTop(), topElement);

    // Zooming keeps the top-left point in view; Back lands where it was.
    sheet->setPosition(0, at100.y() + 100);
    press(Qt::Key_Plus); // 175 %
    // Stepping to 175 keeps the same unzoomed top position.
    EXPECT_EQ(sheet->verticalPosition(), at100.y() + 100);
    clickTopic(1);
    press(Qt::Key_0);
    // Alt+Left goes Back from page 10, at 100 %, to page 30 at the position it had before.
    QTest::keyClick(form.get(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(form->pages()->activePageCaption(), QStringLiteral("30"));
    EXPECT_EQ(sheet->verticalPosition(), at100.y() + 100);
}

TEST_F(Zoom, TheConjugationPageAndTheIrregularVerbsZoom) {
    createForm();
    activate();
    // The zoom is set before the conjugation page opens, so the page is built zoomed.
    form->features().zoom->setPageZoom(150);
    clickTensesButton();
    ConjugationPage* page = form->features().conjugation->page();
    ASSERT_TRUE(page);
    QLineEdit* typed = page->edit(1);
    // The edit's unzoomed rectangle, 5, 50, 146 by 22, scaled to 150 %, and its font at 16 pixels.
    EXPECT_EQ(typed->geometry(), ZoomedRect(QRect(5, 50, 146, 22), 150));
    EXPECT_EQ(typed->font().pixelSize(), 16);
    page->conjugate(QStringLiteral("go"));
    EXPECT_EQ(page->edit(2)->text(), QStringLiteral("went"));

    // The irregular verbs: the header strip stays on top of the view and a
    // row is found where it is drawn.
    form->showPlace({QStringLiteral("53"), std::nullopt});
    Sheet* verbs = shownSheet("53");
    EXPECT_EQ(verbs->shownZoom(), 150);
    verbs->setPosition(0, 600);
    QApplication::processEvents();
    const QVector<QWidget*> columns = IrregularColumns(verbs);
    ASSERT_FALSE(columns.isEmpty());
    const int pitch = IrregularRowPitch(columns.first());
    EXPECT_GE(pitch, 19);
    // A point halfway down row 10 lies at y = pitch*10 + pitch/2; with pitch 20 that is 210, and
    // the column must report row 10 there.
    EXPECT_EQ(IrregularRowAt(columns.first(), QPoint(5, pitch * 10 + pitch / 2)), 10);
    int heads = 0;
    for (const SheetElementInfo& e : verbs->elements()) {
        for (const char* head : kIrregularHeaderPanels) {
            if (e.widget && e.name == QLatin1String(head)) {
                // Each header panel sits at the scroll value, so it stays at the top of the view
                // after scrolling.
                EXPECT_EQ(e.widget->y(), verbs->verticalScrollBar()->value()) << head;
                ++heads;
            }
        }
    }
    // Every listed header panel was found among the sheet's elements.
    EXPECT_EQ(heads, int(std::size(kIrregularHeaderPanels)));
}

TEST_F(Zoom, IsRememberedAndADamagedValueIsTakenAs100) {
    const QString path = dir.filePath(QStringLiteral("config/brevanta.ini"));
    // Builds a form the way startFrom does in the window settings tests: set the state path, then
    // show it as remembered.
    const auto start = [&] {
        form = std::make_unique<TMainForm>(notesPath(), PageBuilding::AfterFirstPaint);
        form->setHelpForm(&help);
        form->setRememberedStatePath(path);
        form->showAsRemembered();
        QApplication::processEvents();
    };
    start();
    form->features().zoom->setPageZoom(175);
    // Closing writes the zoom of 175 into the state file.
    ASSERT_TRUE(form->close());
    form.reset();
    start();
    EXPECT_EQ(form->features().zoom->pageZoom(), 175);
    EXPECT_EQ(shownSheet("10")->shownZoom(), 175);
    // The state the form would save reports the same zoom.
    EXPECT_EQ(form->stateNow().zoom, 175);
    form.reset();

    // Writes a value that is no zoom step into the same file and flushes it to disk before the
    // next form reads it.
    QSettings file(path, QSettings::IniFormat);
    file.setValue(QStringLiteral("pages/zoom"), QStringLiteral("1e9"));
    file.sync();
    start();
    // The bad value is read as 100, both in the zoom control and on the page shown.
    EXPECT_EQ(form->features().zoom->pageZoom(), 100);
    EXPECT_EQ(shownSheet("10")->shownZoom(), 100);
}

} // namespace
