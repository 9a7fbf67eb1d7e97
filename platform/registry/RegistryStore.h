#pragma once

#include "platform/registry/Registry.h"

#include <functional>
#include <string>
#include <string_view>

// The registry that every program shares: the file registry.reg in the run-time
// root (TESSARY_ROOT), a registry script of the whole registry. Reads and
// updates take a lock (registry.lock beside it), so a program that imports a
// script while another reads sees the registry before or after the import,
// never half of it.
//
// A store file that this store cannot have written (empty, without its header,
// with a line it cannot read or cut off in a line) is damaged: the first reader
// or update keeps it aside as registry.reg.damaged (registry.reg.damaged1... when
// that name is taken), says so on standard error, and the registry goes on from
// empty.
namespace platform::registry {

std::string registry_file();

// The stored registry; empty when the file does not exist yet or was damaged.
Registry read_registry();

// Reads the stored registry, applies change and stores the result, under one
// lock. When change throws, nothing is stored.
void update_registry(const std::function<void(Registry&)>& change);

// Imports the registry script at path (a drive or native path) into the stored
// registry. "File not found" when it is missing; "Invalid procedure call or
// argument" when it is not a registry script.
void import_registry_file(std::string_view path);

} // namespace platform::registry
