#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"

#include <string_view>

namespace installer::setup {

// The banner at the top-left corner and the frame that holds the page's
// controls, as pages 2 to 5 lay them out.
void lay_out_banner(platform::forms::Image& banner, platform::forms::Frame& frame);

// Sets the page's caption: the program's name followed by suffix.
void set_page_caption(platform::forms::Form& page, std::string_view suffix);

// Picture numbers of the pictures setup holds.
inline constexpr std::string_view k_banner_picture = "104";

} // namespace installer::setup
