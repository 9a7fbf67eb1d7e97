/*
 * Keeps the registered peer factories. create_registered_peer tries them in registration order and
 * returns the first peer made.
 */
#include "platform/forms/qt/PeerFactories.h"

#include <vector>

namespace platform::forms::qt {

namespace {

std::vector<PeerFactory>& factories()
{
    // Built on first use, so registering during static initialisation finds it ready.
    static std::vector<PeerFactory> registered;
    return registered;
}

}  // namespace

void register_peer_factory(PeerFactory factory)
{
    factories().push_back(factory);
}

std::unique_ptr<ControlPeer> create_registered_peer(Control& control)
{
    for (PeerFactory factory : factories()) {
        if (auto peer = factory(control))
            return peer;
    }
    return nullptr;
}

}  // namespace platform::forms::qt
