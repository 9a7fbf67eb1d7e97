#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::dhtml {
class ChangeLog;
class Document;
}  // namespace platform::dhtml

namespace platform::dhtml::view {

// The children of the element numbered parent between its children numbered
// after and before (0: from its first child, to its last) become html (view
// markup). The view finds those two children by their numbers, wherever the
// browser put them.
// When the run is one text, text holds its characters as the browser holds
// them, so that the browser's text there can take them as they are.
struct ChildrenPatch {
    std::uint32_t parent = 0;
    std::uint32_t after = 0;
    std::uint32_t before = 0;
    std::string html;
    std::optional<std::string> text;
};

// The attributes of the element numbered element become these (values decoded).
struct AttributesPatch {
    std::uint32_t element = 0;
    std::vector<std::pair<std::string, std::string>> attributes;
};

// What the view changes to show the page as it stands.
struct ViewChanges {
    // The page is shown anew as a whole (it was loaded, or changed where no
    // patch reaches: around the html element).
    bool reload = false;
    std::vector<AttributesPatch> attributes;
    std::vector<ChildrenPatch> children;
};

// The patches for the changes the log holds. A change of children becomes the
// run of children between the nearest children on both sides that the view
// shows, written anew. Where the browser would build the page otherwise than
// the patches do (markup it rebuilds beyond its place, see BrowserRebuilds.h,
// in the shown page, rebuilt_page, or in what changed), the page is shown anew
// instead. The log then stands at the page as it is.
ViewChanges take_view_changes(Document& document, ChangeLog& log, bool rebuilt_page);

}  // namespace platform::dhtml::view
