// The page save routine's loops over a whole 10 MB page: search from the caret,
// then replace or delete at it, compared with one plain pass over the text.

#include "platform/richtext/RichTextBox.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr std::size_t page_bytes = 10 * 1024 * 1024;
// 10485760 / 27000 = 388 bytes per item slot, each holding one backslash, so 27000 replacements
// are expected.
constexpr int backslashes = 27000;
// 10485760 / 3000 = 3495 bytes per item slot (integer division).
constexpr int prefixes = 3000;
// It differs in case from the prefix that prefix_page writes, yet BM_BufferDeletesPrefixes expects
// one find per item; the linear baseline searches for the page's own spelling.
const char* const folder_prefix = "C:\\site\\";

// A page of page_bytes with count copies of item spread evenly through
// ordinary markup that holds characters beyond ASCII.
std::string make_page(const std::string& item, int count)
{
    // The filler holds no backslash and no folder prefix, so every match comes from the items.
    const std::string filler = "<p align=\"left\">café naïve résumé über straße the quick brown fox &nbsp; "
                               "<b>lorem ipsum</b> <a href=\"http://www.example.com/page1.html\">link</a></p>\r\n";
    // Requires item.size() <= page_bytes / count, or the unsigned subtraction wraps. For the
    // backslash item of 24 bytes: 388 - 24 = 364.
    const std::size_t gap = page_bytes / count - item.size();
    std::string page;
    page.reserve(page_bytes + filler.size());
    for (int i = 0; i < count; ++i) {
        // Whole fillers go in while they fit, then 'x' pads to the exact target, so each item
        // begins gap bytes after the end of the previous one.
        std::size_t target = page.size() + gap;
        while (page.size() + filler.size() <= target)
            page += filler;
        page.append(target - page.size(), 'x');
        page += item;
    }
    return page;
}

const std::string& backslash_page()
{
    // Built once on first use and shared by the timed loop and the byte count.
    static const std::string page = make_page("<img src=\"images\\a.gif\">", backslashes);
    return page;
}

const std::string& prefix_page()
{
    static const std::string page = make_page("<img src=\"c:\\SITE\\a.gif\">", prefixes);
    return page;
}

void BM_BufferReplacesBackslashes(benchmark::State& state)
{
    platform::richtext::RichTextBox box;
    for (auto _ : state) {
        // Reloading is left out of the timing because the loop below rewrites the text.
        state.PauseTiming();
        box.set_Text(backslash_page());
        state.ResumeTiming();
        int replaced = 0;
        box.set_SelStart(0);
        // Each search starts from SelStart, so after set_SelText the next one resumes where the
        // box leaves its caret rather than from the start.
        while (box.Find("\\", box.SelStart(), -1) >= 0) {
            box.set_SelText("/");
            ++replaced;
        }
        if (replaced != backslashes)
            state.SkipWithError("wrong number of replacements");
    }
    // The same bytes per iteration as the linear pass, so the throughputs compare directly.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(backslash_page().size()));
}
BENCHMARK(BM_BufferReplacesBackslashes)->Unit(benchmark::kMillisecond);

void BM_BufferDeletesPrefixes(benchmark::State& state)
{
    platform::richtext::RichTextBox box;
    for (auto _ : state) {
        state.PauseTiming();
        box.set_Text(prefix_page());
        state.ResumeTiming();
        int deleted = 0;
        box.set_SelStart(0);
        while (box.Find(folder_prefix, box.SelStart(), -1) >= 0) {
            box.set_SelText("");
            ++deleted;
        }
        if (deleted != prefixes)
            state.SkipWithError("wrong number of deletions");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(prefix_page().size()));
}
BENCHMARK(BM_BufferDeletesPrefixes)->Unit(benchmark::kMillisecond);

// The baseline: the same replacement as one scan-and-copy of a plain string.
void BM_LinearPassReplacesBackslashes(benchmark::State& state)
{
    const std::string& page = backslash_page();
    for (auto _ : state) {
        std::string out;
        out.reserve(page.size());
        std::size_t from = 0;
        // Copies the span before each backslash and then '/', so the output is built in one pass
        // over the page.
        for (std::size_t at = page.find('\\'); at != std::string::npos; at = page.find('\\', from)) {
            out.append(page, from, at - from);
            out += '/';
            from = at + 1;
        }
        out.append(page, from);
        // Keeps the compiler from dropping the unused string.
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(page.size()));
}
BENCHMARK(BM_LinearPassReplacesBackslashes)->Unit(benchmark::kMillisecond);

void BM_LinearPassDeletesPrefixes(benchmark::State& state)
{
    const std::string& page = prefix_page();
    const std::string prefix = "c:\\SITE\\";
    for (auto _ : state) {
        std::string out;
        out.reserve(page.size());
        std::size_t from = 0;
        for (std::size_t at = page.find(prefix); at != std::string::npos; at = page.find(prefix, from)) {
            out.append(page, from, at - from);
            // Skipping past the prefix deletes it from the output.
            from = at + prefix.size();
        }
        out.append(page, from);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(page.size()));
}
BENCHMARK(BM_LinearPassDeletesPrefixes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
