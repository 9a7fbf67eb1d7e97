#include "platform/forms/qt/TextMapping.h"

#include "platform/text/Utf8.h"

#include <algorithm>

namespace platform::forms::qt {

TextMapping::TextMapping(std::string_view text, bool multi_line)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = platform::text::decode_at(text, pos);
        m_widget_at.push_back(static_cast<int>(m_shown.size()));
        if (multi_line && (c == U'\r' || c == U'\n')) {
            if (c == U'\r' && pos < text.size() && text[pos] == '\n') {
                ++pos;
                m_widget_at.push_back(static_cast<int>(m_shown.size()));
            }
            m_shown += u'\n';
        } else {
            m_shown += QString::fromUcs4(&c, 1);
        }
    }
    m_widget_at.push_back(static_cast<int>(m_shown.size()));
}

int TextMapping::to_widget(int model_position) const
{
    auto last = static_cast<int>(m_widget_at.size()) - 1;
    return m_widget_at[static_cast<std::size_t>(std::clamp(model_position, 0, last))];
}

int TextMapping::to_model(int widget_position) const
{
    auto found = std::upper_bound(m_widget_at.begin(), m_widget_at.end(), widget_position);
    // The last model position at or before the widget position, taken at the
    // start of a run of equal positions (the CR of a CR LF).
    if (found == m_widget_at.begin())
        return 0;
    int at = *(found - 1);
    return static_cast<int>(std::lower_bound(m_widget_at.begin(), m_widget_at.end(), at) - m_widget_at.begin());
}

} // namespace platform::forms::qt
