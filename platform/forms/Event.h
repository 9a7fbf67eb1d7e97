#pragma once

#include <functional>
#include <utility>

namespace platform::forms {

// An event of a control or window. A window wires its handler once, in its
// constructor (see Form::on); raising an event without a handler does nothing.
// Arguments a handler may change (KeyAscii, Cancel) are passed by reference.
template<class... Args>
class Event {
public:
    Event& operator=(std::function<void(Args...)> handler)
    {
        m_handler = std::move(handler);
        return *this;
    }

    void operator()(Args... args) const
    {
        if (m_handler)
            m_handler(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return static_cast<bool>(m_handler); }

private:
    std::function<void(Args...)> m_handler;
};

}  // namespace platform::forms
