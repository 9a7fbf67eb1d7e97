// The file-type registration tool from its start to its end on installation
// entries of growing length that hold nothing but backslashes, each of which it
// doubles: the time grows with the entry's length, not with its square.

#include "platform/richtext/RichTextBox.h"
#include "tests/platform/shell/TestRoot.h"
#include "tests/support/ProgramRun.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Vantrel32DoublesTheBackslashesOfTheEntry(benchmark::State& state)
{
    tessary_testing::TemporaryRoot root;
    platform::richtext::RichTextBox entry(std::string(static_cast<std::size_t>(state.range(0)), '\\'));
    entry.SaveFile("C:\\htmlpath.bin");
    tessary_testing::write_native(root.path() / "empty.script", ""); // the tool ends after its load
    for (auto _ : state) {
        tessary_test::ProgramRun run = tessary_test::run_program(
            VANTREL32, {}, root.path() / "c", { "FORMS_SCRIPT=" + (root.path() / "empty.script").string() });
        if (run.status != 0)
            state.SkipWithError("vantrel32 failed");
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Vantrel32DoublesTheBackslashesOfTheEntry)
    ->Arg(80 * 1024)
    ->Arg(1024 * 1024)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
