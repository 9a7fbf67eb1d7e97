#pragma once

#include <string_view>

// The editor's marks in a saved page and the texts the save routine looks for.
namespace editor {

// The page stamp the save routine puts into every page.
inline constexpr std::string_view k_page_stamp
    = R"(<App.Dev-"Brenix" App.Name-"HTML Editor" App.ver-"5.0" App.Id-"CALYRA2013BX">)";
// The tag the design view writes into its documents; the stamp takes its place.
inline constexpr std::string_view k_generator_meta_tag
    = R"(<META NAME="GENERATOR" Content="Microsoft DHTML Editing Control">)";
// Appended to a page that does not mention the editor yet.
inline constexpr std::string_view k_creation_comment = " <!-- Created with Brenix HTML Editor --> ";
inline constexpr std::string_view k_creation_comment_words = "Created with Brenix HTML Editor";

} // namespace editor
