// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// brevanta-say: speaks through the system's speech service exactly what the
// program's speaker buttons would, for checking speech by hand.
//
//   brevanta-say --verb read read read      the three forms, as on page 53
//   brevanta-say --typed went go went gone   a typed verb and its forms
//   brevanta-say "I have read the book."     a selected sentence
//   brevanta-say --plan ...                  print the plan instead of speaking
//
// Exit status 0 when spoken (or printed), 1 when no speech service with an
// English voice is available, 2 on wrong arguments.
#include "QtSpeechEngine.h"
#include "SpeechPlan.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <cstdio>

namespace {

int usage() {
    std::fputs("usage: brevanta-say [--plan] (--verb INF PAST PP | --typed TEXT INF PAST PP | TEXT...)\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool printOnly = args.removeAll(QStringLiteral("--plan")) > 0;
    if (args.isEmpty())
        return usage();

    SpeechPlan plan;
    auto text = [&](int i) { return args.at(i).toStdString(); };
    if (args.front() == QLatin1String("--verb")) {
        if (args.size() != 4)
            return usage();
        plan = PlanVerbForms({text(1), text(2), text(3)});
    } else if (args.front() == QLatin1String("--typed")) {
        if (args.size() != 5)
            return usage();
        plan = PlanTypedVerb(text(1), {text(2), text(3), text(4)});
    } else {
        plan = PlanSentence(args.join(QLatin1Char(' ')).toStdString());
    }

    if (printOnly) {
        for (const SpeechStep& step : plan) {
            if (step.kind == SpeechStep::Kind::Say)
                std::printf("say\t%s\n", step.text.c_str());
            else
                std::printf("pause\t%d\n", step.milliseconds);
        }
        return 0;
    }

    QtSpeechEngine engine;
    if (!engine.available()) {
        std::fputs("brevanta-say: no speech service with an English voice is available\n", stderr);
        return 1;
    }
    QObject::connect(&engine, &QtSpeechEngine::finished, &app, &QCoreApplication::quit);
    Speak(plan, engine);
    if (engine.idle())
        return 0;
    // A service that never reports the end must not hang a script.
    QTimer::singleShot(60000, &app, [&app] { app.exit(1); });
    return app.exec();
}
