// Random command sequences on random pages: no command crashes, a command that
// fails leaves the page as it was, and undoing every step gives back the
// starting page byte for byte.
//
// Input: the page, a zero byte, then the steps, three bytes each: what to do
// (select, find or a command), and two choices (the ends of the selection, the
// text to find and how, or the value of the command).
#include "platform/dhtml/DesignEngine.h"
#include "platform/dhtml/control/DesignCommand.h"
#include "platform/dhtml/editing/Clipboard.h"
#include "platform/dhtml/editing/CommandTable.h"
#include "platform/dhtml/editing/Editor.h"
#include "platform/dhtml/editing/Position.h"
#include "platform/error/Error.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace platform::dhtml;
using namespace platform::dhtml::editing;

class MemoryClipboard final : public Clipboard {
public:
    void put(std::string_view html, std::string_view text) override
    {
        m_html = html;
        m_text = text;
    }
    std::string html() const override { return m_html; }
    std::string text() const override { return m_text; }

private:
    std::string m_html;
    std::string m_text;
};

constexpr std::string_view k_values[] = { "", "1", "4", "7", "9", "#FF0000", "red", "Arial", "Times New Roman", "x" };

// Every place a position can take in the document.
std::vector<Position> positions_of(Document& document)
{
    std::vector<Position> positions;
    for (Node* node = &document; node; node = node->next_in_tree(&document))
        for (std::uint32_t offset = 0; offset <= node_length(*node); ++offset)
            positions.push_back(Position { node, offset });
    return positions;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t split = input.find('\0');
    std::string_view page = input.substr(0, split);
    std::string_view steps = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    DesignEngine engine;
    engine.set_DocumentHTML(page);
    Editor editor(engine);
    MemoryClipboard clipboard;
    editor.set_clipboard(&clipboard);
    const std::string start = engine.DOM().serialize();
    auto table = command_table();

    // Fewer steps than the history keeps, so every one can be undone.
    std::size_t changes = 0;
    for (std::size_t i = 0; i + 3 <= steps.size() && changes + 2 < UndoHistory::k_depth; i += 3) {
        auto what = static_cast<std::uint8_t>(steps[i]);
        auto first = static_cast<std::uint8_t>(steps[i + 1]);
        auto second = static_cast<std::uint8_t>(steps[i + 2]);
        if (what % 8 == 0) {
            std::vector<Position> positions = positions_of(engine.DOM());
            editor.set_selection(Selection(positions[first % positions.size()], positions[second % positions.size()]));
            continue;
        }
        if (what % 8 == 4) {
            editor.find_next(k_values[first % std::size(k_values)], second & 1, second & 2);
            continue;
        }
        const CommandDefinition& command = table[what % table.size()];
        std::string before = engine.DOM().serialize();
        try {
            editor.exec_command(command.number, k_values[first % std::size(k_values)]);
        } catch (const platform::Error&) {
            if (engine.DOM().serialize() != before)
                std::abort();
        }
        ++changes;
    }
    while (editor.can_undo())
        editor.exec_command(design_command::UNDO);
    if (engine.DOM().serialize() != start)
        std::abort();
    return 0;
}
