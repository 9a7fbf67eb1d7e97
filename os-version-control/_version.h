#pragma once

#include "os-version-control/version.h"
#include "platform/com/Dispatch.h"

namespace velmora {

// The dispatch interface _version of the class version: its eight methods by
// name and by dispatch id. Every failure of a method comes back as the call's
// error record; nothing is thrown across the interface.
class _version final : public platform::com::Dispatch {
public:
    _version();

    platform::com::DispId id_of_name(std::string_view name) const override;
    bool invoke(platform::com::DispId id, std::span<const platform::com::Value> args, platform::com::Value& result,
        platform::com::Exception& error) override;
    void release() override;

    // How many objects are alive (DllCanUnloadNow asks).
    static int live_objects();

private:
    ~_version() = default;

    version m_control;
};

}  // namespace velmora
