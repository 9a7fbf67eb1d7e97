/*
 * Serves version's methods through a dispatch interface driven by a member table: id_of_name turns
 * a name into an id; invoke finds the entry, checks the argument count and calls the held version,
 * turning a thrown platform::Error into the Exception record. A shared counter follows each object
 * from construction to release, for the unload test.
 */
#include "os-version-control/_version.h"

#include "os-version-control/Identity.h"
#include "platform/com/ObjectError.h"
#include "platform/text/Utf8.h"

#include <atomic>
#include <string>

namespace velmora {

namespace {

using platform::com::DispId;
using platform::com::Value;

// Raised by each constructor, lowered by release; atomic so concurrent creation and release do not
// lose counts.
std::atomic<int> s_live_objects { 0 };

// A String argument: text as it is, an empty argument as "".
std::string text_argument(const Value& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (std::holds_alternative<std::monostate>(value))
        return {};
    // Any other alternative is refused rather than converted.
    throw platform::Error(platform::error_number::type_mismatch, "velmora");
}

struct Member {
    DispId id;
    const char* name;
    // invoke checks this before calling, so the lambdas may index args directly.
    std::size_t argument_count;
    Value (*call)(const version& control, std::span<const Value> args);
};

constexpr Member members[] = {
    { dispid::Velmora, "Velmora", 0, [](const version& c, std::span<const Value>) -> Value { return c.Velmora(); } },
    { dispid::WinType, "WinType", 0, [](const version& c, std::span<const Value>) -> Value { return c.WinType(); } },
    { dispid::WinVer, "WinVer", 0, [](const version& c, std::span<const Value>) -> Value { return c.WinVer(); } },
    { dispid::Platform, "Platform", 0, [](const version& c, std::span<const Value>) -> Value { return c.Platform(); } },
    { dispid::Build, "Build", 0, [](const version& c, std::span<const Value>) -> Value { return c.Build(); } },
    { dispid::WinKind, "WinKind", 0, [](const version& c, std::span<const Value>) -> Value { return c.WinKind(); } },
    { dispid::DLLExists, "DLLExists", 2,
        [](const version& c, std::span<const Value> args) -> Value {
            return c.DLLExists(text_argument(args[0]), text_argument(args[1]));
        } },
    { dispid::FindFunction, "FindFunction", 1,
        [](const version& c, std::span<const Value> args) -> Value { return c.FindFunction(text_argument(args[0])); } },
};

const Member* find_member(DispId id)
{
    for (const Member& member : members) {
        if (member.id == id)
            return &member;
    }
    return nullptr;
}

platform::com::Exception exception_of(const platform::Error& error)
{
    return { error.number(), error.source(), error.description() };
}

}  // namespace

_version::_version()
{
    ++s_live_objects;
}

// The first table entry whose name matches ignoring case wins, so "winver" gives dispid::WinVer.
DispId _version::id_of_name(std::string_view name) const
{
    for (const Member& member : members) {
        if (platform::text::equal_ignoring_case(member.name, name))
            return member.id;
    }
    return platform::com::dispid_unknown;
}

bool _version::invoke(DispId id, std::span<const Value> args, Value& result, platform::com::Exception& error)
{
    try {
        const Member* member = find_member(id);
        if (!member)
            throw platform::com::object_error(platform::com::error_number::member_not_found, "velmora");
        // DLLExists called with one argument fails here, before any argument is read.
        if (args.size() != member->argument_count)
            throw platform::com::object_error(platform::com::error_number::wrong_argument_count, "velmora");
        result = member->call(m_control, args);
        return true;
    } catch (const platform::Error& failure) {
        error = exception_of(failure);
    } catch (const std::exception&) {
        // Any other standard exception, such as a failed allocation, becomes error 51 so nothing
        // escapes across the interface.
        error = { 51, "velmora", "Internal error" };
    }
    return false;
}

void _version::release()
{
    // The count drops before the delete; the private destructor leaves release as the only way to
    // end an object.
    --s_live_objects;
    delete this;
}

int _version::live_objects()
{
    return s_live_objects;
}

}  // namespace velmora
