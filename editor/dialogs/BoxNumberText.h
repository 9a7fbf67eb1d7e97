#pragma once

#include "platform/forms/TextBox.h"
#include "platform/text/NumberText.h"

#include <string>

namespace editor {

// The number text of a box: the number at the start of its text, written back as
// decimal text ("3px" gives "3", an empty box or "abc" gives "0").
inline std::string number_text_of(const platform::forms::TextBox& box)
{
    return platform::text::number_text(platform::text::number_text_value(box.Text()));
}

} // namespace editor
