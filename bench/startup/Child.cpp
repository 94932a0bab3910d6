// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "Child.h"

#include "Clock.h"

#include "Composition.h"
#include "ConjugationFeature.h"
#include "ConjugationPage.h"
#include "MainForm.h"
#include "Notebook.h"
#include "ProgramFont.h"
#include "Sheet.h"
#include "StartUp.h"
#include "TolvexApi.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

// Calls done() once, after the first paint of the watched widget and of
// everything painted with it (the rest of that repaint and the flush to the
// window) has finished.
class PaintProbe : public QObject {
public:
    PaintProbe(QWidget* watched, std::function<void()> done)
        : watched_(watched), done_(std::move(done)) {
        watched_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == watched_ && event->type() == QEvent::Paint && !fired_) {
            fired_ = true;
            watched_->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { done_(); });
        }
        return false;
    }

private:
    QWidget* watched_;
    std::function<void()> done_;
    bool fired_ = false;
};

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Resident memory now, split into heap and other anonymous pages and pages of
// mapped files (libraries, fonts, caches): "anon_kb=... file_kb=...".
std::string ResidentSplit() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return {};
    std::string split;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, status)) {
        if (std::sscanf(line, "RssAnon: %ld kB", &kb) == 1)
            split += " anon_kb=" + std::to_string(kb);
        else if (std::sscanf(line, "RssFile: %ld kB", &kb) == 1)
            split += " file_kb=" + std::to_string(kb);
    }
    std::fclose(status);
    return split;
}

// With STARTUP_BENCH_SMAPS=<file> set, a copy of /proc/self/smaps as it is
// at the report, to see which mappings the resident memory lies in.
void CopySmaps() {
    const char* target = std::getenv("STARTUP_BENCH_SMAPS");
    if (!target)
        return;
    std::FILE* in = std::fopen("/proc/self/smaps", "r");
    std::FILE* out = std::fopen(target, "w");
    char buffer[4096];
    std::size_t n;
    while (in && out && (n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        std::fwrite(buffer, 1, n, out);
    if (in)
        std::fclose(in);
    if (out)
        std::fclose(out);
}

[[noreturn]] void Report(const std::string& line) {
    CopySmaps();
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
    _exit(0);
}

// The application object as the program sets it up.
// The bare windows take the program's names and font, not its icon.
void SetUpBareApplication() {
    QApplication::setApplicationName(QStringLiteral("brevanta"));
    QApplication::setFont(ProgramFont());
}

// The offscreen platform says once that it has no use for a window's size
// hints; that says nothing about the run, so it is kept out of the report.
QtMessageHandler previousHandler = nullptr;

void DropSizeHintNotice(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.contains(QLatin1String("propagateSizeHints")) && previousHandler)
        previousHandler(type, context, text);
}

int RunBareWindow(QApplication& app, bool withText) {
    SetUpBareApplication();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral(" Brevanta - verze bez slovníku"));
    QWidget* painted = &window;
    if (withText) {
        previousHandler = qInstallMessageHandler(DropSizeHintNotice);
        painted = new QLabel(QStringLiteral("Podstatná jména"), &window);
        window.setCentralWidget(painted);
    }
    PaintProbe probe(painted, [] {
        Report("paint_ns=" + std::to_string(MonotonicNs()) +
               " rss_kb=" + std::to_string(PeakRssKb()) + ResidentSplit());
    });
    window.showMaximized();
    return app.exec();
}

// The later measurements of the real window, one after another: each page's
// first paint, then one conjugation.
class FormSequence {
public:
    FormSequence(TMainForm& form, bool firstPaintOnly) : form_(form), only_(firstPaintOnly) {}

    void start() {
        PaintProbe* probe = new PaintProbe(form_.sheet(QStringLiteral("ScrollBox1"))->content(),
                                           [this] { firstPaint(); });
        probe->setParent(&form_);
    }

private:
    void firstPaint() {
        line_ = "paint_ns=" + std::to_string(MonotonicNs()) +
                " rss_kb=" + std::to_string(PeakRssKb()) + ResidentSplit();
        if (only_)
            Report(line_);
        nextPage(0);
    }

    void nextPage(std::size_t i) {
        static const char* const pages[][2] = {
            {"52", "ScrollBox52"}, {"55", "ScrollBox55"}, {"70", "ScrollBox7"}};
        if (i == std::size(pages)) {
            click();
            return;
        }
        Sheet* sheet = form_.sheet(QString::fromLatin1(pages[i][1]));
        const std::int64_t begin = MonotonicNs();
        auto* probe = new PaintProbe(sheet->content(), [this, i, begin] {
            line_ +=
                std::string(" page") + pages[i][0] + "_ns=" + std::to_string(MonotonicNs() - begin);
            nextPage(i + 1);
        });
        probe->setParent(&form_);
        form_.pages()->setActivePage(QString::fromLatin1(pages[i][0]));
    }

    void click() {
        ConjugationPage* page = form_.features().conjugation->page();
        if (!page)
            Report(line_);
        page->edit(1)->setText(QStringLiteral("go"));
        const std::int64_t begin = MonotonicNs();
        page->TenseButtonClick();
        const std::int64_t end = MonotonicNs();
        int filled = 0;
        for (int number = 2; number <= 28; ++number)
            if (page->edit(number) && !page->edit(number)->text().isEmpty())
                ++filled;
        Report(line_ + " click_ns=" + std::to_string(end - begin) +
               " fields=" + std::to_string(filled));
    }

    TMainForm& form_;
    bool only_;
    std::string line_;
};

// main() of the program, step by step, with the probes added before the show.
int RunMainForm(QApplication& app, ChildKind kind) {
    SetUpApplication();
    if (const QString error = BindTolvex(ExecutableDir()); !error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    ProgramWindows windows(app);
    FormSequence sequence(windows.mainForm, kind == ChildKind::MainFormStart);
    std::string painted;
    if (kind == ChildKind::MainFormBuilt) {
        auto* probe =
            new PaintProbe(windows.mainForm.sheet(QStringLiteral("ScrollBox1"))->content(),
                           [&painted] { painted = std::to_string(MonotonicNs()); });
        probe->setParent(&windows.mainForm);
        QObject::connect(&windows.mainForm, &TMainForm::pagesBuilt, [&painted] {
            Report("paint_ns=" + painted + " built_ns=" + std::to_string(MonotonicNs()) +
                   " rss_kb=" + std::to_string(PeakRssKb()) + ResidentSplit());
        });
    } else {
        sequence.start();
    }
    windows.mainForm.showMaximized();
    return app.exec();
}

} // namespace

int RunChild(ChildKind kind, int argc, char** argv) {
    QApplication app(argc, argv);
    if (kind == ChildKind::BareWindow || kind == ChildKind::TextWindow)
        return RunBareWindow(app, kind == ChildKind::TextWindow);
    return RunMainForm(app, kind);
}
