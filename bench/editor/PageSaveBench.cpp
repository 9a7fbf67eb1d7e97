// The save routine on a 10 MB page full of backslashes and folder prefixes,
// beside writing the same bytes to disk: as the save writes them (a new file
// beside the old one, flushed to disk, then renamed over it) and as a plain
// stream write that leaves them in the system's cache.

#include "editor/main-window/Form1.h"
#include "platform/files/FileContent.h"
#include "platform/forms/Application.h"
#include "platform/forms/headless/HeadlessBackend.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace {

const std::filesystem::path k_folder = EDITOR_BENCH_FOLDER;

std::string read_bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The editor's main window with the page loaded and a current file in the
// page's own folder, so that every "C:\www\club\" is a prefix to remove.
class Editor {
public:
    Editor()
    {
        std::filesystem::path root = k_folder / "root";
        std::filesystem::create_directories(root / "c" / "www" / "club");
        setenv("TESSARY_ROOT", root.c_str(), 1);
        std::ofstream(root / "c" / "www" / "club" / "index.htm") << "old";
        m_app = std::make_unique<platform::forms::Application>("Brenix HTML Editor", "",
            platform::forms::OnRuntimeError::keep_running, std::make_unique<platform::forms::HeadlessBackend>());
        m_app->dispatch([] { platform::forms::form<editor::Form1>().show(); });
        editor::Form1& main = platform::forms::form<editor::Form1>();
        main.DHTMLEdit1.set_DocumentHTML(read_bytes(std::filesystem::path(BENCH_PAGES) / "page_10000000.html"));
        main.c.set_FileName("C:\\www\\club\\index.htm");
        m_saved = root / "c" / "www" / "club" / "index.htm";
    }
    editor::Form1& main() { return platform::forms::form<editor::Form1>(); }
    const std::filesystem::path& saved() const { return m_saved; }

private:
    std::unique_ptr<platform::forms::Application> m_app;
    std::filesystem::path m_saved;
};

Editor& editor_window()
{
    static Editor instance;
    return instance;
}

void BM_func_save(benchmark::State& state)
{
    Editor& editor = editor_window();
    for (auto _ : state)
        editor.main().func_save();
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(editor.saved())));
}
BENCHMARK(BM_func_save)->Unit(benchmark::kMillisecond);

// The bytes func_save writes.
std::string saved_bytes()
{
    Editor& editor = editor_window();
    editor.main().func_save();
    return read_bytes(editor.saved());
}

void BM_save_same_bytes(benchmark::State& state)
{
    const std::string bytes = saved_bytes();
    const std::filesystem::path target = k_folder / "root" / "safe-write.html";
    const std::filesystem::path temporary = k_folder / "root" / "safe-write.html.~new";
    for (auto _ : state) {
        int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || fsync(fd) != 0
            || close(fd) != 0 || std::rename(temporary.c_str(), target.c_str()) != 0) {
            state.SkipWithError("the write failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_save_same_bytes)->Unit(benchmark::kMillisecond);

void BM_write_same_bytes(benchmark::State& state)
{
    const std::string bytes = saved_bytes();
    const std::filesystem::path target = k_folder / "root" / "plain-write.html";
    for (auto _ : state) {
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_write_same_bytes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
