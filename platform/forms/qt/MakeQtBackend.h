#pragma once

#include "platform/forms/Backend.h"

#include <memory>

namespace platform::forms::qt {

// A new Qt backend (for the registration, which includes no Qt header).
std::unique_ptr<Backend> make_qt_backend();

} // namespace platform::forms::qt
