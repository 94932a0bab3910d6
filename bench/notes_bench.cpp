// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The notes memo with a line of megabytes: the time from handing it the text
// until the window has painted it and answers again, and the time of one key
// press in that line; beside them a plain QPlainTextEdit given the same line,
// which lays the whole line out at once (the memo's way before).
//
//   build/bin/notes_bench --benchmark_counters_tabular=true

#include "NotesMemo.h"
#include "OffscreenApplication.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

QString oneLine(qsizetype size) {
    QString text(size, QLatin1Char('a'));
    for (qsizetype i = 6; i < size; i += 7)
        text[i] = QLatin1Char(' '); // words, as a pasted text has
    return text;
}

template <typename Memo>
void showAndAnswer(Memo& memo) {
    QApplication::processEvents();
    memo.repaint();
}

void BM_NotesMemoOpensLongLine(benchmark::State& state) {
    const QString text = oneLine(state.range(0));
    NotesMemo memo;
    memo.setLineWrapMode(QPlainTextEdit::NoWrap);
    memo.resize(800, 600);
    memo.show();
    QApplication::processEvents();
    for (auto _ : state) {
        memo.setNotes(text);
        showAndAnswer(memo);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_NotesMemoKeyInLongLine(benchmark::State& state) {
    NotesMemo memo;
    memo.setLineWrapMode(QPlainTextEdit::NoWrap);
    memo.resize(800, 600);
    memo.setNotes(oneLine(state.range(0)));
    memo.show();
    QApplication::processEvents();
    memo.moveCursor(QTextCursor::Start);
    for (auto _ : state) {
        QTest::keyClick(&memo, Qt::Key_X);
        showAndAnswer(memo);
    }
}

void BM_PlainTextEditOpensLongLine(benchmark::State& state) {
    const QString text = oneLine(state.range(0));
    QPlainTextEdit memo;
    memo.setLineWrapMode(QPlainTextEdit::NoWrap);
    memo.resize(800, 600);
    memo.show();
    QApplication::processEvents();
    for (auto _ : state) {
        memo.setPlainText(text);
        showAndAnswer(memo);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_NotesMemoOpensLongLine)->Arg(1 << 20)->Arg(4 << 20)->Arg(16 << 20)
    ->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NotesMemoKeyInLongLine)->Arg(4 << 20)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_PlainTextEditOpensLongLine)->Arg(256 << 10)->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
