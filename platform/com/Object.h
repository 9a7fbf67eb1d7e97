#pragma once

#include "platform/com/Dispatch.h"
#include "platform/com/Value.h"
#include "platform/system/Library.h"

#include <string_view>
#include <vector>

// Creating objects by name and calling them late-bound, as a host does.
namespace platform::com {

// An object of an in-process server. It keeps its server loaded while it lives.
class Object {
public:
    Object(Object&& other) noexcept;
    Object& operator=(Object&& other) noexcept;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    // The dispatch id of the member called name, letter case ignored; error
    // 438 when the object has no such member.
    DispId id_of_name(std::string_view name) const;

    // Calls member id with args and returns its result. A member that fails
    // throws its error as platform::Error (number, source, description).
    Value invoke(DispId id, const std::vector<Value>& args = {});

    // Looks the member up by name and calls it.
    Value call(std::string_view name, const std::vector<Value>& args = {});

private:
    friend Object create_object(std::string_view prog_id);
    Object(system::Library server, Dispatch* dispatch);
    void release();

    system::Library m_server;
    Dispatch* m_dispatch = nullptr;
};

// CreateObject: a new object of the class registered under the creation name
// prog_id ("os.version"). Error 429 "ActiveX component can't create object"
// when the name is not registered, its server cannot be loaded, does not
// export DllGetClassObject, or has no such class.
Object create_object(std::string_view prog_id);

}  // namespace platform::com
