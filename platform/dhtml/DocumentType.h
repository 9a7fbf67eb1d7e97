#pragma once

#include "platform/dhtml/Node.h"

#include <string>
#include <string_view>

namespace platform::dhtml {

// The parts of a doctype token.
struct DoctypeParts {
    std::string name;
    std::string public_id;
    std::string system_id;
    bool has_public = false;
    bool has_system = false;
};
DoctypeParts doctype_parts(std::string_view token);

// "<!DOCTYPE ...>".
class DocumentType final : public Node {
public:
    explicit DocumentType(Document* document) : Node(document, NodeType::document_type) {}

    // The lower-case name ("html"); publicId and systemId empty when absent.
    std::string name() const;
    std::string publicId() const;
    std::string systemId() const;
    bool has_public_id() const;
    bool has_system_id() const;

private:
    DoctypeParts parts() const;
};

}  // namespace platform::dhtml
