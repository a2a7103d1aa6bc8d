// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "bench/BenchmarkWorld.h"
#include "engine/MemoryBoard.h"
#include "ui/BoardPicture.h"
#include "ui/TranslationTable.h"

namespace {

using namespace pi;
using bench::kFormat;

// The picture of the board after a few sweeps, its 300 texts read and its
// 100 text alternatives written, as the page makes it after every command
// and every edit: in English, and in Italian by the page's table.
void PictureOfSweptBoard(benchmark::State& state, bool italian) {
    const MemoryBoard board = bench::SweptBenchmarkWorld();
    const TableTranslator translator(kItalianTable);
    SetTranslator(italian ? &translator : nullptr);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PictureOf(board, kFormat));
    }
    SetTranslator(nullptr);
}
BENCHMARK_CAPTURE(PictureOfSweptBoard, english, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PictureOfSweptBoard, italian, true)->Unit(benchmark::kMicrosecond);

// The cells to redraw after an edit of one policy.
void ChangedCellsAfterAnEdit(benchmark::State& state) {
    MemoryBoard board = bench::SweptBenchmarkWorld();
    const BoardPicture before = PictureOf(board, kFormat);
    board.SetText(CellField::Policy, 55, "R");
    const BoardPicture after = PictureOf(board, kFormat);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ChangedCells(before, after));
    }
}
BENCHMARK(ChangedCellsAfterAnEdit)->Unit(benchmark::kMicrosecond);

}  // namespace
