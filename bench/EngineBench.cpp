// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchmarkWorld.h"
#include "engine/Initialisation.h"
#include "engine/MemoryBoard.h"
#include "engine/NumberText.h"
#include "engine/PolicyEvaluation.h"
#include "engine/PolicyImprovement.h"

namespace {

using namespace pi;
using bench::kFormat;

// The board is built once, outside the timed loop, so each sweep starts from the values the sweep
// before it left. DoNotOptimize keeps the result in use, so that the call is not optimised away.
void EvaluationSweep(benchmark::State& state) {
    MemoryBoard board = bench::SweptBenchmarkWorld();
    for (auto _ : state) {
        benchmark::DoNotOptimize(EvaluatePolicy(board, kFormat));
    }
}
BENCHMARK(EvaluationSweep);

// No sweep runs between the passes: after the first, each pass works on the board the pass before
// it left.
void ImprovementPass(benchmark::State& state) {
    MemoryBoard board = bench::SweptBenchmarkWorld();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ImprovePolicy(board, kFormat));
    }
}
BENCHMARK(ImprovementPass);

// Only the first iteration meets the swept board; the later ones initialise a board that was just
// initialised.
void Initialisation(benchmark::State& state) {
    MemoryBoard board = bench::SweptBenchmarkWorld();
    for (auto _ : state) {
        InitialiseBoard(board, kFormat);
    }
}
BENCHMARK(Initialisation);

// The text is built before the loop, so the time is that of the conversion alone.
void TextToRealOf(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextToReal(text, kFormat));
    }
}
BENCHMARK_CAPTURE(TextToRealOf, short, std::string("0,9"));
BENCHMARK_CAPTURE(TextToRealOf, fifteenDigits, std::string("-7,12345678901234"));

void RealToTextOf(benchmark::State& state, double value) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(RealToText(value, kFormat));
    }
}
BENCHMARK_CAPTURE(RealToTextOf, short, 0.9);
BENCHMARK_CAPTURE(RealToTextOf, fifteenDigits, -7.123456789012345);

}  // namespace
