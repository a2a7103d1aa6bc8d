#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

#include "engine/Initialisation.h"
#include "engine/MemoryBoard.h"
#include "engine/NumberText.h"
#include "engine/PolicyEvaluation.h"
#include "engine/PolicyImprovement.h"

namespace {

using namespace pi;

const NumberFormat kFormat = CommaFormat();

// A 10 by 10 world with obstacles, two terminal cells and mostly free cells,
// initialised and swept a few times so every value text has 15 digits.
MemoryBoard MixedBoard() {
    constexpr std::array<std::string_view, kGridSide> rows = {
        "........T.", ".OO.......", "....O.....", "..O...OO..", "..........",
        "...OOO....", ".......O..", ".O........", "....O..O..", "T.........",
    };
    MemoryBoard board;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const char mark = rows[static_cast<std::size_t>(cell / kGridSide)]
                              [static_cast<std::size_t>(cell % kGridSide)];
        if (mark != '.') {
            board.SetText(CellField::Griglia, cell, std::string(1, mark));
        }
    }
    board.SetText(TextField::RinPos, "10");
    InitialiseBoard(board, kFormat);
    for (int sweep = 0; sweep < 5; ++sweep) {
        EvaluatePolicy(board, kFormat);
    }
    return board;
}

void EvaluationSweep(benchmark::State& state) {
    MemoryBoard board = MixedBoard();
    for (auto _ : state) {
        benchmark::DoNotOptimize(EvaluatePolicy(board, kFormat));
    }
}
BENCHMARK(EvaluationSweep);

void ImprovementPass(benchmark::State& state) {
    MemoryBoard board = MixedBoard();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ImprovePolicy(board, kFormat));
    }
}
BENCHMARK(ImprovementPass);

void Initialisation(benchmark::State& state) {
    MemoryBoard board = MixedBoard();
    for (auto _ : state) {
        InitialiseBoard(board, kFormat);
    }
}
BENCHMARK(Initialisation);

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
