#pragma once

namespace platform::dhtml {

// Watches a document. Called synchronously, after the change, so an observer
// sees the new state.
class DocumentObserver {
public:
    virtual ~DocumentObserver() = default;

    // The content changed (and, with the editing side, the caret or the selection).
    virtual void display_changed() = 0;
};

}  // namespace platform::dhtml
