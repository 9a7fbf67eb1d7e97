// Compiled into every program that links platform_dhtml_qt, so that the linker
// never drops the registration: the Qt backend then shows the design view
// control with its widget.

#include "platform/dhtml/qt/DHTMLEditPeer.h"
#include "platform/forms/qt/PeerFactories.h"

namespace {

[[maybe_unused]] const bool design_view_peer_registered = [] {
    platform::forms::qt::register_peer_factory(&platform::dhtml::qt::create_design_view_peer);
    return true;
}();

}  // namespace
