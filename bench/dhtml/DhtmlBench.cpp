// Reading and writing pages, beside gumbo's reading of the same pages; the code
// view's keystroke (three body puts and one get); the design view's keystroke,
// undo and redo; the tree's memory; a page's bytes read in its encoding and
// written back.
#include "platform/dhtml/ContentCache.h"
#include "platform/dhtml/DesignEngine.h"
#include "platform/dhtml/Document.h"
#include "platform/dhtml/PageEncoding.h"
#include "platform/dhtml/editing/Editor.h"
#include "platform/dhtml/Text.h"
#include "platform/dhtml/typing/Typing.h"

#include <benchmark/benchmark.h>
#include <gumbo.h>
#include <malloc.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

using namespace platform::dhtml;

const std::string& page(std::int64_t size)
{
    static std::map<std::int64_t, std::string> pages;
    auto it = pages.find(size);
    if (it == pages.end()) {
        std::ifstream in(std::string(BENCH_PAGES) + "/page_" + std::to_string(size) + ".html", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        it = pages.emplace(size, text.str()).first;
    }
    return it->second;
}

void ParseSerialize(benchmark::State& state)
{
    const std::string& text = page(state.range(0));
    for (auto _ : state) {
        Document document;
        document.load(text);
        std::string written = document.serialize();
        benchmark::DoNotOptimize(written.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void Parse(benchmark::State& state)
{
    const std::string& text = page(state.range(0));
    for (auto _ : state) {
        Document document;
        document.load(text);
        benchmark::DoNotOptimize(document.body());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void GumboParse(benchmark::State& state)
{
    const std::string& text = page(state.range(0));
    for (auto _ : state) {
        GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, text.data(), text.size());
        benchmark::DoNotOptimize(output->root);
        gumbo_destroy_output(&kGumboDefaultOptions, output);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

// The code view's keystroke on a page: the body's content is put three times
// (key down, key press, key up) and read once, through the code view's cache.
void CodeViewKeystroke(benchmark::State& state)
{
    DesignEngine engine;
    engine.set_DocumentHTML(page(state.range(0)));
    ContentCache cache;
    std::string content = engine.DOM().body()->innerHTML();
    std::string typed = content + "x";
    for (auto _ : state) {
        Element* body = engine.DOM().activeElement();
        body->set_innerHTML(content, cache);
        body->set_innerHTML(content, cache);
        body->set_innerHTML(typed, cache);
        std::string shown = body->innerHTML(cache);
        benchmark::DoNotOptimize(shown.data());
    }
}

// The caret in the middle of the page's text.
void place_caret_in_middle(DesignEngine& engine, editing::Editor& editor)
{
    std::vector<Text*> texts;
    for (Node* node = engine.DOM().body(); node; node = node->next_in_tree(engine.DOM().body()))
        if (node->type() == NodeType::text && static_cast<Text*>(node)->data().size() > 2)
            texts.push_back(static_cast<Text*>(node));
    editor.set_selection(editing::Selection::caret(editing::Position { texts[texts.size() / 2], 1 }));
}

// A key typed in the design view on a page, as the engine takes it: one
// character in the middle of the page's text (an undo step joined to the
// typing before), and the body's content read for the code view.
void DesignKeystroke(benchmark::State& state)
{
    DesignEngine engine;
    engine.set_DocumentHTML(page(state.range(0)));
    editing::Editor editor(engine);
    place_caret_in_middle(engine, editor);
    for (auto _ : state) {
        typing::insert_text(editor, "x");
        std::string shown = engine.DOM().body()->innerHTML();
        benchmark::DoNotOptimize(shown.data());
    }
}

// Undo and then redo of a key typed in the design view, as the engine takes
// them (the step's part of the page put back), each followed by the body's
// content read for the code view.
void DesignUndoRedo(benchmark::State& state)
{
    DesignEngine engine;
    engine.set_DocumentHTML(page(state.range(0)));
    editing::Editor editor(engine);
    place_caret_in_middle(engine, editor);
    typing::insert_text(editor, "x");
    for (auto _ : state) {
        for (bool undo : { true, false }) {
            if (undo)
                editor.undo();
            else
                editor.redo();
            std::string shown = engine.DOM().body()->innerHTML();
            benchmark::DoNotOptimize(shown.data());
        }
    }
}

// The tree's memory (nodes and source texts) against the page's bytes.
void TreeMemory(benchmark::State& state)
{
    const std::string& text = page(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        Document document;
        document.load(text);
        bytes = document.memory_usage();
    }
    state.counters["memory_per_page_byte"] = static_cast<double>(bytes) / static_cast<double>(text.size());
}

// The 10 MB page's bytes in a character set: UTF-8 (0), Windows-1252 (1) or
// Windows-31J (2, a multi-byte set that writes the Latin letters as references).
const PageEncoding& encoding_of(std::int64_t index)
{
    static const PageEncoding encodings[] = { { "UTF-8", false }, { "CP1252", false }, { "CP932", false } };
    return encodings[index];
}

void DecodePage(benchmark::State& state)
{
    const PageEncoding& encoding = encoding_of(state.range(0));
    const std::string bytes = encode_page(page(10000000), encoding);
    for (auto _ : state) {
        DecodedPage decoded = decode_page(bytes, encoding.charset);
        benchmark::DoNotOptimize(decoded.text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}

void EncodePage(benchmark::State& state)
{
    const PageEncoding& encoding = encoding_of(state.range(0));
    const std::string& text = page(10000000);
    for (auto _ : state) {
        std::string bytes = encode_page(text, encoding);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

BENCHMARK(ParseSerialize)->Arg(100000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(Parse)->Arg(100000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(GumboParse)->Arg(100000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(CodeViewKeystroke)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(DesignKeystroke)->Arg(100000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(DesignUndoRedo)->Arg(100000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(TreeMemory)->Arg(100000)->Arg(1000000)->Arg(10000000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodePage)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(EncodePage)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Freed memory stays with the process, for gumbo and for us alike: each
    // iteration then measures the work rather than the system's cost of
    // handing out fresh pages (about 10 us a page on sandboxed machines).
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
