/*
 * Extracts comment text from the raw token a Comment node was read from, and works out what closes
 * a comment token cut off by the end of its source.
 */
#include "platform/dhtml/Comment.h"

#include "platform/dhtml/CharacterReferences.h"
#include "platform/dhtml/Document.h"

namespace platform::dhtml {

std::string Comment::data() const
{
    return comment_data(ownerDocument().text_of(source()));
}

std::string comment_data(std::string_view text)
{
    if (text.starts_with("<!--")) {
        text.remove_prefix(4);
        // "<!-->" and "<!--->" are complete empty comments.
        if (text == ">" || text == "->")
            return {};
        if (text.ends_with("--!>"))
            text.remove_suffix(4);
        else if (text.ends_with("-->"))
            text.remove_suffix(3);
        // Cut off by the end of the text: a closing "--!", "--" or "-" begun is not data.
        else if (text.ends_with("--!"))
            text.remove_suffix(3);
        else if (text.ends_with("--"))
            text.remove_suffix(2);
        else if (text.ends_with("-"))
            text.remove_suffix(1);
        return with_nulls_replaced(std::string(text));
    }
    // "<?...>", "<!...>", "</...>": everything after "<" (or "</", "<!") up to ">".
    text.remove_prefix(text.starts_with("<?") ? 1 : 2);
    if (text.ends_with('>'))
        text.remove_suffix(1);
    return with_nulls_replaced(std::string(text));
}

std::string_view comment_closer(std::string_view token)
{
    // A non-comment token lacks only its ">".
    if (!token.starts_with("<!--"))
        return token.ends_with('>') ? "" : ">";
    std::string_view text = token.substr(4);
    if (text == ">" || text == "->" || text.ends_with("-->") || text.ends_with("--!>"))
        return "";
    if (text.ends_with("--!") || text.ends_with("--"))
        return ">";
    // "<!--a-" needs "->", since its trailing "-" already begins the closer.
    if (text.ends_with("-"))
        return "->";
    return "-->";
}

}  // namespace platform::dhtml
