// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands as a user meets them: from a click to the end of its
// event processing, the texts set and the window repainted; the start-up to
// the first frame shown; and the peak memory of a whole run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "bench/BenchmarkWorld.h"
#include "commandflow/Notifier.h"
#include "engine/Board.h"
#include "window/Form1.h"

namespace {

using namespace pi;
using bench::kFormat;

// Messages are answered at once, so that no box waits for a person.
class SilentNotifier final : public Notifier {
  public:
    void ShowMessage(std::string_view, Continuation then) override { then(); }
    void ShowWarning(std::string_view, Continuation then) override { then(); }
};

// The benchmark world, with a threshold no sweep meets.
void TypeGrid(Form1& form) {
    bench::TypeBenchmarkWorld(form);
    form.SetText(TextField::Teta, "0");
}

void ProcessEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Clicks `button`, enabled first, and waits until every event it caused,
// repaints included, is processed.
void Click(Form1& form, Button button) {
    form.SetEnabled(button, true);
    form.ButtonOf(button)->click();
    ProcessEvents();
}

struct ShownForm {
    SilentNotifier notifier;
    Form1 form{kFormat, notifier};

    ShownForm() {
        form.show();
        ProcessEvents();
        TypeGrid(form);
    }
};

// Each click is timed on a board where it changes most texts: a first
// initialisation after a run, a first sweep after it, an improvement that
// rewrites most policies. The clicks that prepare it are not timed.
void ClickInizializza(benchmark::State& state) {
    ShownForm shown;
    for (auto _ : state) {
        state.PauseTiming();
        Click(shown.form, Button::Evaluation);
        Click(shown.form, Button::Improvement);
        state.ResumeTiming();
        Click(shown.form, Button::Inizializza);
    }
}
BENCHMARK(ClickInizializza)->Unit(benchmark::kMicrosecond);

void ClickEvaluation(benchmark::State& state) {
    ShownForm shown;
    for (auto _ : state) {
        state.PauseTiming();
        Click(shown.form, Button::Inizializza);
        state.ResumeTiming();
        Click(shown.form, Button::Evaluation);
    }
}
BENCHMARK(ClickEvaluation)->Unit(benchmark::kMicrosecond);

void ClickImprovement(benchmark::State& state) {
    ShownForm shown;
    for (auto _ : state) {
        state.PauseTiming();
        Click(shown.form, Button::Inizializza);
        Click(shown.form, Button::Evaluation);
        Click(shown.form, Button::Evaluation);
        state.ResumeTiming();
        Click(shown.form, Button::Improvement);
    }
}
BENCHMARK(ClickImprovement)->Unit(benchmark::kMicrosecond);

// --- Start-up and memory, each in a process of its own. ---

std::string g_self;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Started as a child: builds the window like the program does, and writes the
// moment its first frame is painted; with "run", clicks through a whole run.
int RunChild(int argc, char* argv[], bool wholeRun) {
    QApplication application(argc, argv);
    SilentNotifier notifier;
    Form1 form(kFormat, notifier);

    struct FirstPaint : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && !seen) {
                seen = true;
                QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            }
            return false;
        }
        bool seen = false;
    } firstPaint;
    form.installEventFilter(&firstPaint);
    form.show();
    QApplication::exec();
    std::printf("%.9f\n", Now());

    if (wholeRun) {
        TypeGrid(form);
        form.SetText(TextField::Teta, FactsOf(TextField::Teta).startText);
        Click(form, Button::Inizializza);
        for (int step = 0; step < 200 && !form.IsEnabled(Button::Inizializza); ++step) {
            Click(form,
                  form.IsEnabled(Button::Evaluation) ? Button::Evaluation : Button::Improvement);
        }
    }
    return 0;
}

struct ChildResult {
    double started = 0;
    double firstFrame = 0;
    long peakKilobytes = 0;
};

ChildResult SpawnChild(const char* mode) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::abort();
    }
    ChildResult result;
    result.started = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        execl(g_self.c_str(), g_self.c_str(), mode, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    char buffer[64] = {};
    const ssize_t size = read(pipeEnds[0], buffer, sizeof buffer - 1);
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (size <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the child process failed\n");
        std::abort();
    }
    result.firstFrame = std::strtod(buffer, nullptr);
    result.peakKilobytes = usage.ru_maxrss;
    return result;
}

void StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const ChildResult child = SpawnChild("--first-frame");
        state.SetIterationTime(child.firstFrame - child.started);
    }
}
BENCHMARK(StartUpToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void PeakMemoryOfWholeRun(benchmark::State& state) {
    long peak = 0;
    for (auto _ : state) {
        peak = std::max(peak, SpawnChild("--whole-run").peakKilobytes);
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(PeakMemoryOfWholeRun)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    g_self = argv[0];
    if (argc == 2 && std::strcmp(argv[1], "--first-frame") == 0) {
        return RunChild(argc, argv, false);
    }
    if (argc == 2 && std::strcmp(argv[1], "--whole-run") == 0) {
        return RunChild(argc, argv, true);
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
