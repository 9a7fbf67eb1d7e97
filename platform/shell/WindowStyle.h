#pragma once

#include <string_view>

// The window a started program opens in, numbered as programs pass it.
namespace platform::shell {

enum class WindowStyle { hidden = 0, normal_focus = 1, normal_no_focus = 4 };

// "hidden", "normal_focus", "normal_no_focus": the style's name in the script
// driver's start echo and in TESSARY_WINDOW_STYLE, through which a started
// program learns the style it was started with.
std::string_view style_name(WindowStyle style);

} // namespace platform::shell
