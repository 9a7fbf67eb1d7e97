// Compiled into every program that links platform_forms_qt, so that the
// registration is never dropped by the linker: FORMS_BACKEND=qt, or a display
// being there, then picks the Qt backend.

#include "platform/forms/Application.h"
#include "platform/forms/qt/MakeQtBackend.h"

namespace {

[[maybe_unused]] const bool qt_backend_registered = [] {
    platform::forms::Application::register_backend("qt", &platform::forms::qt::make_qt_backend);
    return true;
}();

} // namespace
