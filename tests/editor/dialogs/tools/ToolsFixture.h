#pragma once

#include "platform/dhtml/Navigator.h"
#include "platform/forms/UserInput.h"
#include "tests/editor/main-window/EditorFixture.h"

#include <string>
#include <string_view>
#include <vector>

namespace editor::testing {

namespace input = platform::forms::input;
using platform::forms::Answer;
using platform::forms::form;

// The editor started without a document; dialogs open as the main window's
// openers open them.
class ToolsTest : public EditorTest {
protected:
    void SetUp() override { start(); }

    // show_dialog: owned by the main window, which is disabled afterwards.
    template<class F> F& open()
    {
        app().dispatch([this] {
            form<F>().show(main());
            main().set_Enabled(false);
        });
        return form<F>();
    }

    platform::dhtml::DHTMLEdit& view() { return main().DHTMLEdit1; }

    // The first element of that tag name (upper case) in tree order.
    platform::dhtml::Element& element(std::string_view tag)
    {
        platform::dhtml::Document& document = view().DOM();
        for (platform::dhtml::Node* node = document.firstChild(); node; node = node->next_in_tree(&document)) {
            if (node->is_element() && static_cast<platform::dhtml::Element*>(node)->tagName() == tag)
                return *static_cast<platform::dhtml::Element*>(node);
        }
        throw std::runtime_error("no element " + std::string(tag));
    }
};

// Stands in for the design view's window when a test must not reach the network:
// it records the addresses it is asked to show.
class RecordingNavigator : public platform::dhtml::Navigator {
public:
    void navigate(std::string_view address) override { addresses.emplace_back(address); }
    std::vector<std::string> addresses;
};

} // namespace editor::testing
