/*
 * Wraps one late-bound object from an in-process server. create_object finds the class by its
 * creation name, loads the server library, gets a class factory through the server's exported
 * entry point and has it make a Dispatch instance. The Object then owns both the library and the
 * dispatch pointer. call resolves a name through id_of_name and hands the id to invoke. A move
 * leaves the source with a null dispatch, so only one Object ever releases it.
 */
#include "platform/com/Object.h"

#include "platform/com/ClassRegistry.h"
#include "platform/com/EntryPoints.h"
#include "platform/com/ObjectError.h"

#include <utility>

namespace platform::com {

Object::Object(system::Library server, Dispatch* dispatch)
    : m_server(std::move(server))
    , m_dispatch(dispatch)
{
}

Object::Object(Object&& other) noexcept
    : m_server(std::move(other.m_server))
    , m_dispatch(std::exchange(other.m_dispatch, nullptr))
{
}

Object& Object::operator=(Object&& other) noexcept
{
    if (this != &other) {
        // Drops this object's own dispatch and server before taking the other's; the self-move
        // check above keeps an object from releasing what it is about to keep.
        release();
        m_server = std::move(other.m_server);
        m_dispatch = std::exchange(other.m_dispatch, nullptr);
    }
    return *this;
}

Object::~Object()
{
    release();
}

// The object ends before its server is unloaded.
void Object::release()
{
    if (m_dispatch)
        std::exchange(m_dispatch, nullptr)->release();
    m_server.free();
}

DispId Object::id_of_name(std::string_view name) const
{
    // A moved-from object has no dispatch and is treated like a missing member: error 438 with the
    // name as its source.
    DispId id = m_dispatch ? m_dispatch->id_of_name(name) : dispid_unknown;
    if (id == dispid_unknown)
        throw object_error(error_number::member_not_found, std::string(name));
    return id;
}

Value Object::invoke(DispId id, const std::vector<Value>& args)
{
    if (!m_dispatch)
        throw object_error(error_number::member_not_found, {});
    Value result;
    Exception error;
    // The server reports failure through the return value and fills error, whose number, source
    // and description become the thrown Error.
    if (!m_dispatch->invoke(id, args, result, error))
        throw Error(error.number, std::move(error.source), std::move(error.description));
    return result;
}

Value Object::call(std::string_view name, const std::vector<Value>& args)
{
    return invoke(id_of_name(name), args);
}

Object create_object(std::string_view prog_id)
{
    // Every failing step below throws this same error 429 with "CreateObject" as its source.
    auto cannot_create = [] { return object_error(error_number::cannot_create_object, "CreateObject"); };

    std::optional<ClassEntry> entry = find_class(prog_id);
    if (!entry)
        throw cannot_create();
    system::Library server = system::load_library_ex(entry->server, 0);
    if (!server)
        throw cannot_create();
    auto* get_class_object = reinterpret_cast<DllGetClassObjectFunction*>(server.proc_address(dll_get_class_object));
    if (!get_class_object)
        throw cannot_create();
    ClassFactory* factory = nullptr;
    if (!succeeded(get_class_object(entry->clsid.c_str(), &factory)) || !factory)
        throw cannot_create();
    Dispatch* dispatch = factory->create_instance();
    if (!dispatch)
        throw cannot_create();
    // The library moves into the Object, so the server stays loaded for as long as the dispatch it
    // made lives.
    return Object(std::move(server), dispatch);
}

}  // namespace platform::com
