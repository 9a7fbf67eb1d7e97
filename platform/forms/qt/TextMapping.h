#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::forms::qt {

// A text box's text as its widget shows it, and positions between the two. The
// model counts characters, a line break CR LF as two; the widget counts UTF-16
// units, and a multi-line widget a line break as one. A new text is taken as one
// edit of the part that differs from the text before, so the cost of a change
// follows the size of that part (and a compare of the two texts).
class TextMapping {
public:
    explicit TextMapping(bool multi_line);

    // What the widget changes: the units from `from` to `to` become `text`.
    struct Edit {
        int from;
        int to;
        QString text;
    };
    // Takes the model's new text; the edit that brings the widget's text, as it
    // showed the previous one, to the new one; none when nothing differs.
    std::optional<Edit> update(std::string_view text);

    // Positions past the end stay at the end.
    int to_widget(int model_position) const;
    // A position inside a line break or a surrogate pair goes to its start.
    int to_model(int widget_position) const;

private:
    // Notes the line breaks and the characters beyond UTF-16's first plane in
    // text, whose first character is model position `at`.
    void note_irregular(std::string_view text, int at);

    bool m_multi_line;
    std::string m_text;
    int m_chars = 0;
    // Model positions of the CRs of CR LF pairs (multi-line only), each one unit
    // less in the widget, and of the characters that take two units, each one
    // more; both in order.
    std::vector<int> m_line_breaks;
    std::vector<int> m_pairs;
};

} // namespace platform::forms::qt
