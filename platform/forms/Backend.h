#pragma once

#include "platform/forms/Peer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::forms {

class Application;
class Control;
class Form;

enum class Buttons { ok, ok_cancel, abort_retry_ignore, yes_no_cancel, yes_no, retry_cancel };
enum class Icon { none, critical, question, exclamation, information };
enum class Answer { ok, cancel, abort, retry, ignore, yes, no };

struct MessageBoxRequest {
    std::string title;
    std::string text;
    Buttons buttons = Buttons::ok;
    Icon icon = Icon::none;
};

enum class FileDialogKind { open, save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::open;
    std::string title;
    std::string filter;  // "label|patterns|label|patterns..."
    int filter_index = 1;
    std::string file_name;  // the name the dialog starts from
    long flags = 0;
};

struct ScreenSize {
    int width = 0;  // twips
    int height = 0;
};

// One narrow interface between the model of windows and controls and a window
// system. The headless backend keeps nothing beyond the model; the Qt backend
// shows real widgets. The model never knows which one runs.
class Backend {
public:
    virtual ~Backend() = default;

    // Called when a window loads, before its controls' peers.
    virtual std::unique_ptr<FormPeer> create_peer(Form& form) = 0;
    // Called when the control's window loads, in declaration order (containers
    // and parent menus first). May return null when nothing needs mirroring.
    virtual std::unique_ptr<ControlPeer> create_peer(Control& control) = 0;

    // The modal services. title is never empty here: the model fills in the
    // program's name.
    virtual Answer message_box(const MessageBoxRequest& request) = 0;
    // OK gives the typed text, Cancel the empty string.
    virtual std::string input_box(std::string_view message, std::string_view title) = 0;
    // The chosen file, or nullopt when the user cancels.
    virtual std::optional<std::string> file_dialog(const FileDialogRequest& request) = 0;

    virtual void set_clipboard_text(std::string_view text) = 0;
    virtual std::string clipboard_text() = 0;
    virtual void set_clipboard_html(std::string_view html) = 0;
    virtual std::string clipboard_html() = 0;
    virtual void clear_clipboard() = 0;

    // The font families of the screen, in the order the system lists them.
    virtual std::vector<std::string> screen_fonts() = 0;
    virtual ScreenSize screen_size() = 0;

    // Prints an HTML page through the system's print dialog (a PDF file where no
    // printer exists). Nothing happens when the user cancels.
    virtual void print_html(std::string_view html, std::string_view title) = 0;

    // Runs the event loop until application.finished(); gives the exit status.
    virtual int run(Application& application) = 0;
    // Runs the events of a window shown modal until it is unloaded or hidden or
    // the program ends (the backend keeps input from the other windows).
    virtual void run_modal(Form& form) = 0;
    // The program ended (last window unloaded or ended at once): leave run soon.
    virtual void quit() = 0;

    // Runs the program under the script file that FORMS_SCRIPT names, start
    // showing its first window; gives the exit status. Only the headless backend
    // runs scripts: the others refuse with status 2.
    virtual int run_script(Application& application, const std::string& script, const std::function<void()>& start);
    // A program was started (the program-start layer tells of every start): the
    // headless backend echoes it; the others let it pass.
    virtual void program_started(std::string_view command_text, std::string_view style);
};

// The text the script driver and the run-time report use for these values:
// "ok", "yesnocancel", "critical", "yes"...
std::string_view buttons_name(Buttons buttons);
std::string_view icon_name(Icon icon);
std::string_view answer_name(Answer answer);
std::optional<Answer> parse_answer(std::string_view name);
// The answers a message box with these buttons can give, first button first.
std::vector<Answer> answers_of(Buttons buttons);

}  // namespace platform::forms
