// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The Qt speech engine without a speech service: never available, every
// request harmless. (No test starts speech-dispatcher.)
#include "QtSpeechEngine.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

// The name given matches no installed engine, so it stays unavailable; every later request,
// including a whole plan through Speak, must leave it idle, emit no finished signal and keep its
// locale at the C locale.
TEST(QtSpeechEngine, AnEngineThatIsNotInstalledIsUnavailableAndHarmless) {
    QtSpeechEngine engine(QStringLiteral("brevanta-no-such-engine"));
    EXPECT_FALSE(engine.available());
    QSignalSpy finished(&engine, &QtSpeechEngine::finished);
    engine.stop();
    engine.say("to read");
    engine.pause(500);
    Speak(PlanVerbForms({"read", "read", "read"}), engine);
    EXPECT_TRUE(engine.idle());
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(engine.locale(), QLocale::c());
}

// ChooseEnglishLocale ranks British over American over any other English, whatever order the
// engine offers them in; with no English locale, or an empty list, it returns nothing.
TEST(QtSpeechEngine, ChoosesBritishThenAmericanThenAnyEnglish) {
    const QLocale gb(QLocale::English, QLocale::UnitedKingdom);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale au(QLocale::English, QLocale::Australia);
    const QLocale cz(QLocale::Czech, QLocale::CzechRepublic);
    struct Case {
        QList<QLocale> offered;
        std::optional<QLocale> chosen;
    };
    const Case cases[] = {
        {{cz, us, gb}, gb},
        {{au, us, cz}, us},
        {{cz, au}, au},
        {{cz}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseEnglishLocale(c.offered), c.chosen);
}

} // namespace
