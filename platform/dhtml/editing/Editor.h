#pragma once

#include "platform/dhtml/editing/Selection.h"
#include "platform/dhtml/editing/UndoHistory.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dhtml {
class DesignEngine;
class Document;
class Element;
}

namespace platform::dhtml::editing {

class Clipboard;
class EditingDialogs;
struct CommandContext;

// Where the mouse put an element and how large it made it, in pixels; what
// is unset stays as it was.
struct ElementBox {
    std::optional<int> left;
    std::optional<int> top;
    std::optional<int> width;
    std::optional<int> height;
};

// The editing side of the design view: the selection, the commands by their
// published numbers, undo and redo. Every change of the page is one undo step
// that restores the selection, sets IsDirty and tells the document's observers
// (DisplayChanged) once it is complete; a selection change tells them as well.
//
//   Editor editor(engine);
//   editor.select_text("Hello");
//   editor.exec_command(design_command::BOLD);               // <B>Hello</B>
//   editor.exec_command(design_command::SETFORECOLOR, "#FF0000");
//   editor.exec_command(design_command::GETFORECOLOR);       // "#FF0000"
class Editor {
public:
    explicit Editor(DesignEngine& engine);
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    DesignEngine& engine() { return m_engine; }
    Document& document();

    // Where copy, cut and paste go, and the windows of the dialog commands;
    // without them those commands fail.
    void set_clipboard(Clipboard* clipboard) { m_clipboard = clipboard; }
    Clipboard* clipboard() const { return m_clipboard; }
    void set_dialogs(EditingDialogs* dialogs) { m_dialogs = dialogs; }
    EditingDialogs* dialogs() const { return m_dialogs; }

    // The selection in the page as it stands; a caret at the start of the body
    // when none was set or the page no longer has its place.
    Selection selection();
    // An empty selection (no nodes) is the caret at the start of the body.
    void set_selection(const Selection& selection);
    // Selects the first occurrence of a visible text of the body; fails when
    // there is none.
    void select_text(std::string_view text);
    // Selects the next occurrence of a text after the selection, going on from
    // the start after the end; false when the page has none.
    bool find_next(std::string_view text, bool match_case, bool whole_word);

    // Runs a command by its published number with its value (SET commands);
    // a reading command replies with its text. A command that cannot apply,
    // an unknown number or a value the command refuses throws platform::Error
    // and leaves the page as it was.
    std::optional<std::string> exec_command(int command, std::string_view value = {});

    // What the control's windows apply, each one undo step: a link over the
    // selection (at a caret, a new link showing its address), an image over
    // the selection (or the selected image changed), the id and inline style
    // of the selected element.
    std::string link_url();
    void create_link(std::string_view url);
    void insert_image(std::string_view source, std::string_view alternative);
    // The element the selection stands for (see selected_element in Range.h), or null.
    Element* selected_element();
    void set_element_properties(std::string_view id, std::string_view style);
    // What the mouse does, each one undo step: the selection dragged to a
    // place (moved, or copied with copy); an element moved or sized by its
    // handles (see actions::reshape).
    void move_selection(const Position& place, bool copy);
    void reshape_element(Element& element, const ElementBox& box);

    // A change of the page as one undo step: edit gets the selection and leaves
    // the selection it ends with. When edit throws, the page is put back.
    void change(const std::function<void(Selection&)>& edit);
    // Typing at the caret: a change that joins the undo step of the typing
    // before it when the caret stands where that left it and nothing else ran
    // in between.
    void type(const std::function<void(Selection&)>& edit);

    // A formatting command given at a caret with nothing to format waits for
    // the text typed there next; the same command again takes it back (a
    // command with a value replaces its earlier value). Moving the caret or
    // changing the page otherwise drops what waits.
    using FormatAction = void (*)(CommandContext&);
    void hold_for_typing(FormatAction action, std::string_view value);
    // Applies what waits to the text the selection holds (what was just typed).
    void apply_held_format(Selection& typed);
    // Runs steps (commands, changes) as one undo step, which tells the
    // observers once at its end; when a step throws, the page is put back as
    // it was before the first.
    void group(const std::function<void()>& steps);
    void undo();
    void redo();
    bool can_undo();
    bool can_redo();
    // The page was replaced (loaded, new, DocumentHTML put): the history and
    // the selection start afresh. The editor also sees this by itself at its
    // next command: a page nothing changed since it was read, other than the
    // one its history stands at.
    void document_replaced();

private:
    template<class Action>
    void apply(Action action);
    enum class Step { own, joins_typing };
    void change(const std::function<void(Selection&)>& edit, Step step);
    void forget_typing();
    void transact(const std::function<void(Selection&)>& edit, Step step = Step::own);
    // Records the page as it stands in the history (see UndoHistory::record);
    // false when it is not the page the history stood at.
    bool sync_history();
    // The state of the page with that HTML: the selection and the active element.
    PageState capture(std::string html);
    // The page as the state has it; the history stands at it. Only the part
    // that differs changes where the page can hold it so, so that a view
    // follows by patches; else the page is read anew.
    void restore(const PageState& state);
    Selection default_selection();

    DesignEngine& m_engine;
    Clipboard* m_clipboard = nullptr;
    EditingDialogs* m_dialogs = nullptr;
    std::optional<SelectionPath> m_selection;
    // The selection last found in the page, at the page's version then.
    struct FoundSelection {
        SelectionPath path;
        std::uint64_t version;
        Selection selection;
    };
    std::optional<FoundSelection> m_found;
    UndoHistory m_history;
    // The document's version when the history last stood at it.
    std::uint64_t m_history_version = 0;
    int m_group_depth = 0;
    // Where the last typing left the caret, while the next typing there joins its undo step.
    std::optional<SelectionPath> m_typing_caret;
    struct HeldFormat {
        FormatAction action;
        std::string value;
    };
    // The formatting that waits for typing at the caret m_held_at.
    std::vector<HeldFormat> m_held;
    SelectionPath m_held_at;
};

}  // namespace platform::dhtml::editing
