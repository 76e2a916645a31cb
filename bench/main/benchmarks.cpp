// What a user waits for, each with the most that it may take. The times are those of the clock on the wall.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>

#include "bench/busy_office.h"
#include "bench/running_suite.h"
#include "desk/lib/desk.h"
#include "tests/support/office_day.h"

namespace zu {
namespace {

using benchmark::State;

constexpr int largeArchive = 10'000;
constexpr std::string_view choicePrompt = "ΕΚΛΟΓΗ";

void InMilliseconds(benchmark::internal::Benchmark* each) {
    each->UseRealTime()->Unit(benchmark::kMillisecond);
}

void StartToFirstScreen(State& state) {
    const BusyOffice office;
    for (auto _ : state) {
        std::optional<RunningSuite> suite(office.folder().path());
        suite->await(choicePrompt);
        state.PauseTiming();
        suite.reset();
        state.ResumeTiming();
    }
    state.SetLabel("at most 15 ms");
}
BENCHMARK(StartToFirstScreen)->Apply(InMilliseconds);

/// To and fro between the central menu and the regional prices: each answer brings a whole new screen.
void AnswerDrawn(State& state) {
    const BusyOffice office;
    const RunningSuite suite(office.folder().path());
    suite.type("0\r");
    suite.await("ΜΗΧΑΝΙΚΩΝ");
    while (state.KeepRunningBatch(2)) {
        suite.type("2\r");
        suite.await("NEA TIMH");
        suite.type("\r");
        suite.await(choicePrompt);
    }
    state.SetLabel("at most 2 ms");
}
BENCHMARK(AnswerDrawn)->Apply(InMilliseconds);

void AllSheetsAndForms(State& state) {
    BusyOffice office;
    for (auto _ : state) office.work(day::PrintEverything());
    state.SetLabel("at most 10 ms");
}
BENCHMARK(AllSheetsAndForms)->Apply(InMilliseconds);

void InLargeArchive(State& state, const Answers& answers) {
    BusyOffice office;
    office.fillArchive(largeArchive);
    for (auto _ : state) office.work(answers);
    state.SetLabel("at most 100 ms");
}
BENCHMARK_CAPTURE(InLargeArchive, Search, {"21", "2", "ΩΜΕΓΑ", "", "8"})->Apply(InMilliseconds);
BENCHMARK_CAPTURE(InLargeArchive, Read, {"21", "5", "10000", "1", "8"})->Apply(InMilliseconds);
BENCHMARK_CAPTURE(InLargeArchive, Save, {"21", "4", "1", "", "8"})->Apply(InMilliseconds);
BENCHMARK_CAPTURE(InLargeArchive, Delete, {"21", "6", "1", "1", "8"})->Apply(InMilliseconds);

/// A search, a read, a save and a deletion, for the sake of the memory that they take.
void MemoryWithLargeArchive(State& state) {
    const BusyOffice office;
    office.fillArchive(largeArchive);
    for (auto _ : state) {
        const RunningSuite suite(office.folder().path());
        suite.type("0\r21\r2\rΩΜΕΓΑ\r\r5\r10000\r4\r1\r\r6\r1\r1\r8\r2\r");
        suite.await("NEA TIMH");
        state.counters["MB"] = suite.peakMegabytes();
    }
    state.SetLabel("under 8 MB");
}
BENCHMARK(MemoryWithLargeArchive)->Apply(InMilliseconds)->Iterations(1);

void ExportOfHundredPages(State& state) {
    BusyOffice office;
    office.work(day::PrintEverything());
    Bytes pages;
    while (std::ranges::count(pages, '\f') < 100) pages += office.folder().read("LPT1");
    office.folder().write("KEIM-DOS.TXT", pages);

    const desk::Desk desk(Folder(office.folder().path()));
    for (auto _ : state) desk.exportPrintout(60);
    state.SetLabel("at most 100 ms");
}
BENCHMARK(ExportOfHundredPages)->Apply(InMilliseconds);

}  // namespace
}  // namespace zu
