#pragma once

#include "platform/dhtml/WrittenContent.h"

namespace platform::dhtml {

class Element;

// An element's content as written, kept while its document stands still. A
// view that shows an element's content as text and puts its text back at every
// key (the code view) keeps one beside the document it shows and hands it to
// the element's innerHTML: while nothing changed, neither reading the content
// again nor putting it back writes it anew.
class ContentCache {
public:
    // The kept content when it is the element's as the document stands; else
    // the content written anew, which is kept from then on.
    const WrittenContent& of(const Element& element);

private:
    WrittenContent m_content;
};

}  // namespace platform::dhtml
