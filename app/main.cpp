// Brevanta: a reference of English grammar for Czech-speaking learners.
#include "HelpForm.h"
#include "MainForm.h"
#include "SignalCloser.h"
#include "WindowIcon.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brevanta"));
    QApplication::setApplicationDisplayName(QStringLiteral("Brevanta"));
    QApplication::setWindowIcon(BrevantaIcon());
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    QApplication::setFont(font);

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
