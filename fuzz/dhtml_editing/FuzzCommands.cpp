// Random edits on random pages: selections, commands, typing, appends as the
// editor makes them, undo and redo. No step crashes, a step that fails leaves
// the page as it was, after every step the page reads back as it stands (the
// same tree and text, its DocumentHTML stable) and its addresses are found
// where a fresh read of its text finds them, and undoing every step gives back
// the starting page byte for byte.
//
// Input: the page, a zero byte, then the steps, three bytes each: what to do,
// and two choices (the ends of the selection, the text to find and how, the
// command and its value, the text typed, the fragment appended, where the
// selection is dragged to, the place and size an element is given).
#include "platform/dhtml/DesignEngine.h"
#include "platform/dhtml/PageAddresses.h"
#include "platform/dhtml/ReadBack.h"
#include "platform/dhtml/editing/Clipboard.h"
#include "platform/dhtml/editing/CommandTable.h"
#include "platform/dhtml/editing/DesignCommand.h"
#include "platform/dhtml/editing/Editor.h"
#include "platform/dhtml/editing/Position.h"
#include "platform/dhtml/typing/Typing.h"
#include "platform/error/Error.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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
// Backspace, Delete, Enter and Shift+Enter.
constexpr void (*k_keys[])(Editor&) = { typing::delete_backward, typing::delete_forward, typing::insert_paragraph,
    typing::insert_line_break };
constexpr std::string_view k_typed[] = { "a", " ", "\xC2\xA0", "&", "<", "\xC3\xA9", "b c", "#" };
// What the editor's inserters append, and a few pieces that stay open.
constexpr std::string_view k_fragments[] = { "<h1>Heading 1", "<Script language=javascript>", "<Textarea>",
    "<!--note-->", "&copy;", "<p>Paragraph area", "<Select Name= Combo> <Option selected>A<Option>",
    "<INPUT TYPE=Text Value=Text >", " <!-- Created with Brenix HTML Editor --> ", "<!--", "<b>x", "</p>",
    "<table><tr><td>x", "</body>y" };

// The position at index among every place a position can take in the
// document, in tree order (modulo their number): two passes over the tree.
Position position_at_index(Document& document, std::size_t index)
{
    std::size_t places = 0;
    for (Node* node = &document; node; node = node->next_in_tree(&document))
        places += node_length(*node) + 1;
    index %= places;
    for (Node* node = &document; node; node = node->next_in_tree(&document)) {
        std::size_t length = node_length(*node);
        if (index <= length)
            return Position { node, static_cast<std::uint32_t>(index) };
        index -= length + 1;
    }
    return Position { &document, 0 };
}

void check(const DesignEngine& engine)
{
    std::string why = read_back_difference(engine.DOM());
    if (!why.empty()) {
        std::fprintf(stderr, "%s\n", why.c_str());
        std::abort();
    }
    AddressedPage page = addressed_page(engine.DOM());
    Document fresh;
    fresh.load(page.html);
    if (addressed_page(fresh).addresses != page.addresses) {
        std::fprintf(stderr, "the addresses stand elsewhere than a fresh read finds them\n");
        std::abort();
    }
}

// Runs an edit: when it fails, the page is as it was.
void edit(DesignEngine& engine, const std::function<void()>& step)
{
    std::string before = engine.DOM().serialize();
    try {
        step();
    } catch (const platform::Error&) {
        if (engine.DOM().serialize() != before)
            std::abort();
    }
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
    check(engine);
    // The history takes the starting page before the first append changes it.
    editor.can_undo();

    // Fewer steps than the history keeps, so every one can be undone.
    std::size_t changes = 0;
    for (std::size_t i = 0; i + 3 <= steps.size() && changes + 2 < UndoHistory::k_depth; i += 3) {
        auto what = static_cast<std::uint8_t>(steps[i]);
        auto first = static_cast<std::uint8_t>(steps[i + 1]);
        auto second = static_cast<std::uint8_t>(steps[i + 2]);
        switch (what % 9) {
        case 0:
            editor.set_selection(Selection(position_at_index(engine.DOM(), first), position_at_index(engine.DOM(), second)));
            continue;
        case 1:
            editor.find_next(k_values[first % std::size(k_values)], second & 1, second & 2);
            continue;
        case 2: {
            const CommandDefinition& command = table[first % table.size()];
            edit(engine, [&] { editor.exec_command(command.number, k_values[second % std::size(k_values)]); });
            break;
        }
        case 3:
            edit(engine, [&] { typing::insert_text(editor, k_typed[first % std::size(k_typed)]); });
            break;
        case 4:
            edit(engine, [&] { k_keys[first % std::size(k_keys)](editor); });
            break;
        case 5:
            edit(engine, [&] {
                Element& active = *engine.DOM().activeElement();
                active.set_innerHTML(engine.DocumentHTML() + std::string(k_fragments[first % std::size(k_fragments)]));
            });
            break;
        case 6:
            edit(engine, [&] { editor.exec_command(first & 1 ? design_command::UNDO : design_command::REDO); });
            break;
        case 7:
            edit(engine, [&] { editor.move_selection(position_at_index(engine.DOM(), first), second & 1); });
            break;
        case 8:
            edit(engine, [&] {
                if (Element* element = editor.selected_element())
                    editor.reshape_element(*element, { first - 128, {}, second, first & 1 ? std::optional(second) : std::nullopt });
            });
            break;
        }
        check(engine);
        ++changes;
    }
    while (editor.can_undo())
        editor.exec_command(design_command::UNDO);
    if (engine.DOM().serialize() != start)
        std::abort();
    return 0;
}
