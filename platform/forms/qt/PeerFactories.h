#pragma once

#include "platform/forms/Peer.h"

#include <memory>

namespace platform::forms {
class Control;
}

namespace platform::forms::qt {

// Makes the peer of a control kind defined outside the forms runtime (the design
// view), or null for a kind it does not know.
using PeerFactory = std::unique_ptr<ControlPeer> (*)(Control&);

void register_peer_factory(PeerFactory factory);
// The peer of the first registered factory that knows the control, or null.
std::unique_ptr<ControlPeer> create_registered_peer(Control& control);

}  // namespace platform::forms::qt
