// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The speaker button and the menu items on real widgets, speaking through the
// recording engine; the button and a transcription tooltip grabbed as
// pictures (kept beside the test binary for looking at).
#include "FakeSpeechEngine.h"
#include "SpeakActions.h"
#include "SpeakerButton.h"
#include "SpeechTexts.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QToolTip>

namespace {

using Log = std::vector<std::string>;

// Counted in the disabled grab to show that greying removed every outline pixel.
const QColor kOutline(0x3A, 0x3A, 0x3A); // the loudspeaker's outline

// RGB32 gives opaque pixels, so pixelColor compares with an opaque QColor by value.
QImage grabbed(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int count(const QImage& img, const QColor& color) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y) == color;
    return n;
}

// Clicks the centre, so the press lands inside the widget whatever its size.
void click(QWidget& w) {
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(w.width() / 2, w.height() / 2));
}

// The plan source is called at each click, so changing typed between clicks changes what is said:
// "went" is spoken before the forms, while "go" is not repeated. The button is a fixed 22×22.
TEST(SpeakerButton, ClickSpeaksThePlanOfTheMoment) {
    FakeSpeechEngine engine;
    SpeakerButton button(engine);
    std::string typed = "went";
    button.setPlanSource([&] { return PlanTypedVerb(typed, {"go", "went", "gone"}); });
    button.show();
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(button.toolTip(), QString::fromUtf8(kPlayPronunciationText));
    EXPECT_EQ(button.size(), QSize(22, 22));

    click(button);
    EXPECT_EQ(engine.log, (Log{"stop", "say went", "pause 500", "say go", "pause 500",
                               "say went", "pause 500", "say gone"}));
    engine.log.clear();
    typed = "go";
    click(button);
    EXPECT_EQ(engine.log, (Log{"stop", "say go", "pause 500", "say went", "pause 500", "say gone"}));
}

// setPlan fixes one plan, as a table row does; clicking speaks it with the same carriers as
// PlanVerbForms.
TEST(SpeakerButton, FixedPlanOfATableRow) {
    FakeSpeechEngine engine;
    SpeakerButton button(engine);
    button.setPlan(PlanVerbForms({"read", "read", "read"}));
    button.show();
    click(button);
    EXPECT_EQ(engine.log, (Log{"stop", "say to read", "pause 500", "say I have read", "pause 500",
                               "say I have read"}));
}

// Without an engine the button is disabled and its tooltip names the packages to install; neither
// a click nor speak() reaches the engine. updateAvailability reads available() again, re-enabling
// the button and restoring the play tooltip.
TEST(SpeakerButton, WithoutAnEngineDisabledAndNamesThePackages) {
    FakeSpeechEngine engine;
    engine.isAvailable = false;
    SpeakerButton button(engine);
    button.setPlan(PlanWord("go"));
    button.show();
    EXPECT_FALSE(button.isEnabled());
    const QString tip = button.toolTip();
    for (const char* package : {"speech-dispatcher", "speech-dispatcher-espeak-ng",
                                "qt6-speech-speechd-plugin"})
        EXPECT_TRUE(tip.contains(QLatin1String(package))) << package;
    click(button);
    button.speak();
    EXPECT_TRUE(engine.log.empty());

    // A service that comes up later (speech-dispatcher installed and started).
    engine.isAvailable = true;
    button.updateAvailability();
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(button.toolTip(), QString::fromUtf8(kPlayPronunciationText));
}

// The 16×16 picture centred in the 22×22 button starts (22 − 16) / 2 = 3 pixels in, so each
// outline pixel at (x, y) must appear at (x + 3, y + 3).
TEST(SpeakerButton, DrawsTheLoudspeakerAndGreysItWhenDisabled) {
    const QImage picture = SpeakerButton::picture().toImage();
    ASSERT_EQ(picture.size(), QSize(16, 16));

    FakeSpeechEngine engine;
    SpeakerButton button(engine);
    button.show();
    const QImage enabled = grabbed(button);
    enabled.save(QStringLiteral("speaker_button.png"));
    // The picture is centred: its outline pixels land 3 pixels in.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            if (picture.pixelColor(x, y) == kOutline) {
                ASSERT_EQ(enabled.pixelColor(x + 3, y + 3), kOutline) << x << "," << y;
            }
        }

    // Once the engine is gone, the grab must differ and hold no pixel of the outline colour.
    engine.isAvailable = false;
    button.updateAvailability();
    const QImage disabled = grabbed(button);
    disabled.save(QStringLiteral("speaker_button_disabled.png"));
    EXPECT_NE(disabled, enabled);
    EXPECT_EQ(count(disabled, kOutline), 0) << "the disabled picture is not greyed";
}

// The shown tooltip is found as a visible top-level widget of class QTipLabel; the grab must be at
// least as wide as the text's advance, so the line is not cut.
TEST(SpeakerButton, TranscriptionTooltipIsShownAndGrabbed) {
    FakeSpeechEngine engine;
    SpeakerButton button(engine);
    button.show();
    const QString tip = VerbToolTip(QStringLiteral("read"));
    EXPECT_EQ(tip, QStringLiteral("read /riːd/ – read /red/ – read /red/"));
    QToolTip::showText(button.mapToGlobal(QPoint(0, 22)), tip, &button);
    QLabel* label = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            label = qobject_cast<QLabel*>(w);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), tip);
    const QImage shot = grabbed(*label);
    shot.save(QStringLiteral("tooltip_read.png"));
    // Wide enough for the whole line: nothing cut off.
    EXPECT_GE(shot.width(), label->fontMetrics().horizontalAdvance(tip));
    QToolTip::hideText();

    // "go" has an American reading of its own, hence two lines; "walk" has no transcription.
    EXPECT_TRUE(VerbToolTip(QStringLiteral("go")).contains(QLatin1Char('\n')));
    EXPECT_TRUE(VerbToolTip(QStringLiteral("walk")).isEmpty());
}

// Triggering speaks the plan the function returns; with an unavailable engine the action is
// disabled, carries the unavailable tooltip, and a trigger sends nothing.
TEST(SpeakActions, PlayPronunciation) {
    FakeSpeechEngine engine;
    QObject owner;
    QAction* action = CreatePlayPronunciationAction(
        engine, [] { return PlanVerbForms({"tear", "tore", "torn"}); }, &owner);
    EXPECT_EQ(action->text(), QString::fromUtf8("Přehrát výslovnost"));
    EXPECT_TRUE(action->isEnabled());
    action->trigger();
    EXPECT_EQ(engine.log,
              (Log{"stop", "say to tear", "pause 500", "say tore", "pause 500", "say torn"}));

    FakeSpeechEngine none;
    none.isAvailable = false;
    QAction* disabled = CreatePlayPronunciationAction(none, [] { return PlanWord("go"); }, &owner);
    EXPECT_FALSE(disabled->isEnabled());
    EXPECT_EQ(disabled->toolTip(), QString::fromUtf8(kSpeechUnavailableText));
    disabled->trigger();
    EXPECT_TRUE(none.log.empty());
}

TEST(SpeakActions, ReadAloudTheMemoSelection) {
    FakeSpeechEngine engine;
    QPlainTextEdit memo;
    memo.setReadOnly(true);
    memo.setPlainText(QStringLiteral("Minulý čas:\nI have read\nthe book. Přečetl jsem knihu."));
    QTextCursor cursor(memo.document());
    cursor.setPosition(memo.toPlainText().indexOf(QLatin1String("I have")));
    cursor.setPosition(memo.toPlainText().indexOf(QString::fromUtf8(" Přečetl")), QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);

    QMenu menu;
    menu.addAction(QStringLiteral("Kopírovat"));
    QAction* action = AddReadAloudAction(menu, memo, engine);
    // The menu ends up with its existing item, a separator and the new action, in that order.
    ASSERT_EQ(menu.actions().size(), 3);
    EXPECT_TRUE(menu.actions().at(1)->isSeparator());
    EXPECT_EQ(menu.actions().at(2), action);
    EXPECT_EQ(action->text(), QString::fromUtf8("Přečíst nahlas"));
    EXPECT_TRUE(action->isEnabled());
    action->trigger();
    EXPECT_EQ(engine.log, (Log{"stop", "say I have read the book."}));

    // Nothing selected: nothing to read.
    memo.moveCursor(QTextCursor::End);
    QMenu empty;
    EXPECT_FALSE(AddReadAloudAction(empty, memo, engine)->isEnabled());

    // No engine: disabled, and the menu shows why.
    FakeSpeechEngine none;
    none.isAvailable = false;
    memo.selectAll();
    // With no engine the action is disabled, and the menu's tooltips are switched on so that its
    // reason can be seen.
    QMenu unavailable;
    QAction* disabled = AddReadAloudAction(unavailable, memo, none);
    EXPECT_FALSE(disabled->isEnabled());
    EXPECT_TRUE(unavailable.toolTipsVisible());
    EXPECT_EQ(disabled->toolTip(), QString::fromUtf8(kSpeechUnavailableText));
}

} // namespace
