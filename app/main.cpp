// Brevanta: a reference of English grammar for Czech-speaking learners.
#include "CommandLine.h"
#include "HelpForm.h"
#include "MainForm.h"
#include "SignalCloser.h"
#include "TolvexApi.h"
#include "WindowIcon.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QMessageBox>

int main(int argc, char** argv) {
    // --help and --version answer before any window (or display) is needed;
    // every other argument is ignored.
    if (const std::optional<int> exitCode = HandleCommandLine(argc, argv))
        return *exitCode;

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.brevanta.Brevanta"));
    QApplication::setApplicationName(QStringLiteral("brevanta"));
    QApplication::setApplicationDisplayName(QStringLiteral("Brevanta"));
    QApplication::setWindowIcon(BrevantaIcon());
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    QApplication::setFont(font);

    // The verb library is bound before the window exists: the window fills
    // the irregular verbs table from it while it is created.
    if (const QString error = BindTolvex(ExecutableDir()); !error.isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("Brevanta"), error);
        return 1;
    }

    TMainForm mainForm;
    THelpForm helpForm;
    mainForm.setHelpForm(&helpForm);
    CloseWindowOnTerminationSignals(&mainForm);
    // The end of the desktop session closes the window the normal way.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &mainForm,
                     [&mainForm] { mainForm.close(); });
    mainForm.showMaximized();
    return app.exec();
}
