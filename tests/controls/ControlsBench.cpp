// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Speed of the table panels at the scale of the program's pages: the main
// window holds about 750 panels, the irregular verbs table columns of a few
// hundred rows.
#include "Ex3DButton.h"
#include "TablePanel.h"

#include <benchmark/benchmark.h>

#include "OffscreenApplication.h"

#include <QApplication>
#include <QFont>
#include <QPixmap>

#include <cstdlib>
#include <memory>

namespace {

// A sheet of `count` body columns of four 13 px rows, laid out in a grid.
std::unique_ptr<QWidget> makeSheet(int count) {
    auto sheet = std::make_unique<QWidget>();
    const int perLine = 6;
    sheet->resize(perLine * 120, (count / perLine + 1) * 60);
    const QColor shade(224, 224, 224);
    for (int i = 0; i < count; ++i) {
        auto* p = new TTablePanel(sheet.get());
        p->setGeometry((i % perLine) * 120, (i / perLine) * 60, 121, 53);
        p->setColor(shade);
        p->setTopColor(shade);
        p->setRows({QStringLiteral("I have"), QStringLiteral("you have"), QStringLiteral("he has"),
                    QStringLiteral("we have")});
    }
    return sheet;
}

void CreatePanels(benchmark::State& state) {
    for (auto _ : state) {
        auto sheet = makeSheet(int(state.range(0)));
        benchmark::DoNotOptimize(sheet.get());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CreatePanels)->Arg(750)->Unit(benchmark::kMillisecond);

// Painting one screenful (720 x 600) of a sheet of 750 panels.
void PaintVisiblePart(benchmark::State& state) {
    auto sheet = makeSheet(750);
    for (auto _ : state) {
        QPixmap pm = sheet->grab(QRect(0, 600, 720, 600));
        benchmark::DoNotOptimize(pm);
    }
}
BENCHMARK(PaintVisiblePart)->Unit(benchmark::kMillisecond);

// Painting the view over a tall column of `rows` rows (the irregular verbs).
void PaintTallColumn(benchmark::State& state) {
    QWidget sheet;
    const int rows = int(state.range(0));
    sheet.resize(130, 13 * rows + 1);
    auto* p = new TTablePanel(&sheet);
    p->setGeometry(0, 0, 130, 13 * rows + 1);
    p->setRowsCount(rows);
    for (int i = 0; i < rows; ++i)
        p->Rows().append(QStringLiteral("verb %1").arg(i));
    for (auto _ : state) {
        QPixmap pm = sheet.grab(QRect(0, 13 * rows / 2, 130, 600));
        benchmark::DoNotOptimize(pm);
    }
}
BENCHMARK(PaintTallColumn)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

void PaintButton(benchmark::State& state) {
    TEx3DButton b;
    b.resize(71, 22);
    b.setCaption(QStringLiteral(" Časovat"));
    b.setDropdownSymbol(true);
    for (auto _ : state) {
        QPixmap pm = b.grab();
        benchmark::DoNotOptimize(pm);
    }
}
BENCHMARK(PaintButton)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv);
}
