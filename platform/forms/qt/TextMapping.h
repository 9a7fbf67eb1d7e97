#pragma once

#include <QString>
#include <string_view>
#include <vector>

namespace platform::forms::qt {

// A text box's text as its widget shows it, and positions between the two. The
// model counts characters, a line break CR LF as two; the widget counts UTF-16
// units, and a multi-line widget a line break as one.
class TextMapping {
public:
    TextMapping(std::string_view text, bool multi_line);

    const QString& shown() const { return m_shown; }
    // Positions past the end stay at the end.
    int to_widget(int model_position) const;
    // A position inside a line break or a surrogate pair goes to its start.
    int to_model(int widget_position) const;

private:
    QString m_shown;
    std::vector<int> m_widget_at; // the widget position of each model position, the end included
};

} // namespace platform::forms::qt
