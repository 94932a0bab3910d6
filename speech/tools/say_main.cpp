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
// English voice is available or the plan cannot be written, 2 on wrong
// arguments (an unknown --option among them; "--" ends the options).
#include "QtSpeechEngine.h"
#include "SpeechPlan.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

int usage() {
    std::fputs("usage: brevanta-say [--plan] (--verb INF PAST PP | --typed TEXT INF PAST PP | [--] TEXT...)\n",
               stderr);
    return 2;
}

// The plan as text, one step a line.
std::string PlanText(const SpeechPlan& plan) {
    std::string text;
    for (const SpeechStep& step : plan) {
        if (step.kind == SpeechStep::Kind::Say)
            text += "say\t" + step.text + "\n";
        else
            text += "pause\t" + std::to_string(step.milliseconds) + "\n";
    }
    return text;
}

// Writes the whole text to standard output: whether it was written.
bool Print(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            std::fprintf(stderr, "brevanta-say: výstup nelze zapsat: %s\n",
                         std::strerror(n < 0 ? errno : EIO));
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Over a file-size limit the output's write fails and is reported
    // instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    bool printOnly = false;
    QStringList args;
    bool optionsEnded = false;
    for (const QString& arg : app.arguments().mid(1)) {
        if (optionsEnded || !arg.startsWith(QLatin1String("--"))) {
            args << arg;
        } else if (arg == QLatin1String("--")) {
            optionsEnded = true;
        } else if (arg == QLatin1String("--plan")) {
            printOnly = true;
        } else if (args.isEmpty() &&
                   (arg == QLatin1String("--verb") || arg == QLatin1String("--typed"))) {
            args << arg;
        } else {
            std::fprintf(stderr, "brevanta-say: neznámá volba %s\n", arg.toLocal8Bit().constData());
            return usage();
        }
    }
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

    if (printOnly)
        return Print(PlanText(plan)) ? 0 : 1;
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
