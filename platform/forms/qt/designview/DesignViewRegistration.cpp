// Compiled into every program that links platform_forms_qt_designview, so that
// the linker never drops the registration: the Qt backend then shows the design
// view control with its widget.

#include "platform/forms/qt/PeerFactories.h"
#include "platform/forms/qt/designview/DHTMLEditPeer.h"

namespace {

[[maybe_unused]] const bool design_view_peer_registered = [] {
    platform::forms::qt::register_peer_factory(&platform::forms::qt::designview::create_design_view_peer);
    return true;
}();

}  // namespace
