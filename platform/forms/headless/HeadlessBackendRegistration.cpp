// Compiled into every program that links platform_forms, so that the
// registration is never dropped by the linker: FORMS_SCRIPT, FORMS_BACKEND=headless
// or the lack of a display then picks the headless backend.

#include "platform/forms/Application.h"
#include "platform/forms/headless/HeadlessBackend.h"

namespace {

[[maybe_unused]] const bool headless_backend_registered = [] {
    platform::forms::Application::register_backend(
        "headless", [] { return std::make_unique<platform::forms::HeadlessBackend>(); });
    return true;
}();

} // namespace
