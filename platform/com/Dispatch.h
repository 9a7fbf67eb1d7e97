#pragma once

#include "platform/com/Value.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The interfaces an in-process server hands to its host. They cross the
// boundary of a shared library, so no exception passes through them: a failing
// call reports its error as an Exception record instead.
namespace platform::com {

using DispId = std::int32_t;

// The id of no member.
inline constexpr DispId dispid_unknown = -1;

// What a failing call reports: the error number, its source and description.
struct Exception {
    int number = 0;
    std::string source;
    std::string description;
};

// A late-bound object: members found by name, called by id.
class Dispatch {
public:
    // The id of the member called name, letter case ignored; dispid_unknown
    // when there is none.
    virtual DispId id_of_name(std::string_view name) const = 0;

    // Calls member id with args. Returns true with result set, or false with
    // error set when the member fails or does not exist.
    virtual bool invoke(DispId id, std::span<const Value> args, Value& result, Exception& error) = 0;

    // Ends the object; the host calls it once and then forgets the pointer.
    virtual void release() = 0;

protected:
    ~Dispatch() = default;
};

// Makes the objects of one class. The server owns its factories; they live as
// long as the library stays loaded.
class ClassFactory {
public:
    // A new object, or nullptr when none can be made.
    virtual Dispatch* create_instance() = 0;

protected:
    ~ClassFactory() = default;
};

}  // namespace platform::com
