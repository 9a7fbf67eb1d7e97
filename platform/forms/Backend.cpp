/*
 * Supplies the default behaviour for the two Backend hooks that are not pure virtual, and converts
 * the message-box enums to and from the lowercase names that scripts and reports use. Buttons and
 * Icon spell out each name in a switch. Answer instead indexes answer_names by its underlying
 * value, so answer_name and parse_answer both depend on that array listing the names in the enum's
 * declaration order.
 */
#include "platform/forms/Backend.h"

#include "platform/forms/Application.h"

#include <array>
#include <iostream>

namespace platform::forms {

namespace {

// Entry i names Answer value i, so the order must match enum Answer. For example, "retry" at index
// 3 is Answer::retry.
constexpr std::array answer_names { "ok", "cancel", "abort", "retry", "ignore", "yes", "no" };

}  // namespace

int Backend::run_script(Application&, const std::string&, const std::function<void()>&)
{
    // A backend that doesn't override this refuses the script: it reports on standard error and
    // gives the script-error exit status without running anything.
    std::cerr << "FORMS_SCRIPT needs the headless backend\n";
    return exit_status::script_error;
}

void Backend::program_started(std::string_view, std::string_view)
{
}

std::string_view buttons_name(Buttons buttons)
{
    switch (buttons) {
    case Buttons::ok: return "ok";
    case Buttons::ok_cancel: return "okcancel";
    case Buttons::abort_retry_ignore: return "abortretryignore";
    case Buttons::yes_no_cancel: return "yesnocancel";
    case Buttons::yes_no: return "yesno";
    case Buttons::retry_cancel: return "retrycancel";
    }
    // Reached only for a value outside the named enumerators, such as one cast from an int. It
    // falls back to the plain OK box.
    return "ok";
}

std::string_view icon_name(Icon icon)
{
    switch (icon) {
    case Icon::none: return "none";
    case Icon::critical: return "critical";
    case Icon::question: return "question";
    case Icon::exclamation: return "exclamation";
    case Icon::information: return "information";
    }
    return "none";
}

std::string_view answer_name(Answer answer)
{
    // Indexes by the enum's underlying value, so Answer::yes (5) gives "yes".
    return answer_names[static_cast<std::size_t>(answer)];
}

std::optional<Answer> parse_answer(std::string_view name)
{
    // The match is exact and case-sensitive: "Yes" or "YES" finds nothing and yields nullopt.
    for (std::size_t i = 0; i < answer_names.size(); ++i) {
        if (name == answer_names[i])
            return static_cast<Answer>(i);
    }
    return std::nullopt;
}

std::vector<Answer> answers_of(Buttons buttons)
{
    switch (buttons) {
    case Buttons::ok: return { Answer::ok };
    case Buttons::ok_cancel: return { Answer::ok, Answer::cancel };
    case Buttons::abort_retry_ignore: return { Answer::abort, Answer::retry, Answer::ignore };
    case Buttons::yes_no_cancel: return { Answer::yes, Answer::no, Answer::cancel };
    case Buttons::yes_no: return { Answer::yes, Answer::no };
    case Buttons::retry_cancel: return { Answer::retry, Answer::cancel };
    }
    // The same fallback as buttons_name: an unnamed Buttons value is treated as a lone OK button.
    return { Answer::ok };
}

}  // namespace platform::forms
