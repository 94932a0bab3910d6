// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The window's remembered state: what one run leaves, the next finds; the
// first start (and one after a damaged file) is maximised on page "10".
#include "MainFormFixture.h"
#include "WindowFeatures.h"

#include <QFile>
#include <QScreen>
#include <QSplitter>

namespace {

// Tests that the main window's state survives from one run to the next through the state file.
// startFrom builds a fresh TMainForm, points it at a path in the fixture's temporary folder, and
// shows it as remembered. With no file or a damaged one, the first start is maximised on page 10
// with the contents panel shown. After one run changes geometry, splitter width, page, scroll
// position and panel visibility and closes, the next run finds them all again. A state file that
// cannot be written must not block the close, and a geometry saved off every screen must come back
// on one.
class WindowSettings : public MainFormFixture {
protected:
    // The config subfolder does not exist until a write or the test creates it.
    QString statePath() const { return dir.filePath(QStringLiteral("config/brevanta.ini")); }

    void startFrom(const QString& path) {
        // The state path must be set before showAsRemembered, since that call is what reads the
        // state and shows the window.
        form = std::make_unique<TMainForm>(notesPath(), PageBuilding::AfterFirstPaint);
        form->setHelpForm(&help);
        form->setRememberedStatePath(path);
        form->showAsRemembered();
        // Lets queued work finish before the test inspects pages and widgets.
        QApplication::processEvents();
    }
    QWidget* contents() const { return form->findChild<QWidget*>(QStringLiteral("PanelTopic")); }
};

TEST_F(WindowSettings, TheFirstStartIsMaximisedOnTheNounsPage) {
    // Two runs: one with no file at all, and one with 12 bytes of garbage given an explicit
    // length, so the NUL-free bytes after the escapes are all kept.
    for (const QByteArray& file : {QByteArray(), QByteArray("\x01\x02garbage[[[", 12)}) {
        if (!file.isEmpty()) {
            // The file's folder is made first, since the file cannot be created without it.
            QDir().mkpath(QFileInfo(statePath()).absolutePath());
            QFile f(statePath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
        startFrom(statePath());
        EXPECT_TRUE(form->isMaximized());
        EXPECT_EQ(activePage(), QStringLiteral("10"));
        EXPECT_EQ(title(), QStringLiteral("Podstatná jména"));
        EXPECT_TRUE(contents()->isVisible());
        EXPECT_TRUE(errors.isEmpty());
        // The form is destroyed between iterations so each run starts afresh.
        form.reset();
    }
}

TEST_F(WindowSettings, WhatOneRunLeavesTheNextFinds) {
    startFrom(statePath());
    // The first start is maximised, so the window is made normal before setGeometry can take
    // effect.
    form->showNormal();
    form->setGeometry(60, 70, 720, 520);
    QApplication::processEvents();
    auto* splitter = form->findChild<QSplitter*>(QStringLiteral("Splitter1"));
    splitter->setSizes({230, 560});
    // The width is read back after setSizes, because the splitter may adjust what was asked for.
    const int width = splitter->sizes().value(0);
    clickTopic(5);
    clickChapter(QStringLiteral("Nepravidelná"));
    form->sheet(QStringLiteral("ScrollBox53"))->setPosition(0, 420);
    // The scroll position as the fixture reports it, kept for comparison after the restart.
    const QPoint where = position("ScrollBox53");
    QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("HideTopicBtn")), Qt::LeftButton,
                      {}, QPoint(5, 5));
    // Closing the window writes the state file, which must exist afterwards.
    ASSERT_TRUE(form->close());
    ASSERT_TRUE(QFile::exists(statePath()));
    form.reset();

    startFrom(statePath());
    EXPECT_FALSE(form->isMaximized());
    // Only the size is compared, since the platform may move the window.
    EXPECT_EQ(form->geometry().size(), QSize(720, 520));
    EXPECT_EQ(activePage(), QStringLiteral("53"));
    EXPECT_EQ(title(), QStringLiteral("Slovesa"));
    EXPECT_EQ(position("ScrollBox53"), where);
    EXPECT_FALSE(contents()->isVisible());
    QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("ShowTopicBtn")), Qt::LeftButton,
                      {}, QPoint(5, 5));
    QApplication::processEvents();
    splitter = form->findChild<QSplitter*>(QStringLiteral("Splitter1"));
    EXPECT_EQ(splitter->sizes().value(0), width);
    // Back from the remembered place leads to the first page shown.
    EXPECT_TRUE(form->features().history->history().canGoBack());
}

TEST_F(WindowSettings, AnUnwritableSettingsFileDoesNotStopTheClose) {
    // A plain file named config takes the place of the state file's folder, so the write on close
    // cannot succeed.
    QFile blocker(dir.filePath(QStringLiteral("config")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    startFrom(statePath());
    // The close still succeeds and the fixture collects no error.
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(WindowSettings, ARememberedPlaceOffTheScreensIsBroughtOntoOne) {
    for (const char* geometry : {"@Rect(60000 60000 800 600)", "@Rect(10 10 100000 100000)",
                                 "@Rect(-3000 -3000 400 300)"}) {
        SCOPED_TRACE(geometry);
        QDir().mkpath(QFileInfo(statePath()).absolutePath());
        QFile f(statePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Only the version, maximised and geometry keys are written, so other fields take their
        // fallbacks.
        f.write(QByteArray("version=1\n[window]\nmaximised=false\ngeometry=") + geometry + "\n");
        f.close();
        startFrom(statePath());
        // Give or take the frame the platform puts round the window.
        const QRect screen = form->screen()->availableGeometry().adjusted(-8, -8, 8, 8);
        EXPECT_TRUE(screen.contains(form->geometry())) << form->geometry().x() << "," << form->geometry().y()
                                                       << " " << form->geometry().width() << "x"
                                                       << form->geometry().height();
        form.reset();
        // Removed so the next geometry starts from its own file alone.
        QFile::remove(statePath());
    }
}

} // namespace
