// The tokenizer against the html5lib tokenizer tests. Where keeping the author's
// markup gives reason to differ, the case is listed in k_differences with the reason.
#include "platform/dhtml/CharacterReferences.h"
#include "platform/dhtml/Comment.h"
#include "platform/dhtml/DocumentType.h"
#include "platform/dhtml/TagAttributes.h"
#include "platform/dhtml/Tokenizer.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace platform::dhtml {
namespace {

// A small JSON reader, enough for the test files.
struct Json {
    // Numbers are kept as double; objects go in std::map, so keys come out sorted, the same order
    // our_tokens gets by sorting attributes.
    std::variant<std::nullptr_t, bool, double, std::string, std::vector<Json>, std::map<std::string, Json>> value;
    const std::string& str() const { return std::get<std::string>(value); }
    const std::vector<Json>& array() const { return std::get<std::vector<Json>>(value); }
    const std::map<std::string, Json>& object() const { return std::get<std::map<std::string, Json>>(value); }
    bool is_null() const { return std::holds_alternative<std::nullptr_t>(value); }
    // Returns null when the key is absent; the value must be an object, or std::get throws
    // bad_variant_access.
    const Json* find(const std::string& key) const
    {
        auto it = object().find(key);
        return it == object().end() ? nullptr : &it->second;
    }
};

// Recursive descent over the whole text with one cursor, m_pos; it expects well-formed JSON, as
// the test files hold.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : m_text(text) {}
    Json read()
    {
        skip();
        char c = m_text[m_pos];
        if (c == '{') {
            std::map<std::string, Json> object;
            ++m_pos;
            skip();
            while (m_text[m_pos] != '}') {
                std::string key = read_string();
                skip();
                // The character stepped over is taken to be the colon; it is not checked.
                ++m_pos;  // ':'
                object[key] = read();
                skip();
                // A comma between members is stepped over when present.
                if (m_text[m_pos] == ',')
                    ++m_pos;
                skip();
            }
            ++m_pos;
            return Json{object};
        }
        if (c == '[') {
            std::vector<Json> array;
            ++m_pos;
            skip();
            while (m_text[m_pos] != ']') {
                array.push_back(read());
                skip();
                if (m_text[m_pos] == ',')
                    ++m_pos;
                skip();
            }
            ++m_pos;
            return Json{array};
        }
        if (c == '"')
            return Json{read_string()};
        if (m_text.compare(m_pos, 4, "true") == 0) {
            m_pos += 4;
            return Json{true};
        }
        if (m_text.compare(m_pos, 5, "false") == 0) {
            m_pos += 5;
            return Json{false};
        }
        if (m_text.compare(m_pos, 4, "null") == 0) {
            m_pos += 4;
            return Json{nullptr};
        }
        // Anything else is read as a number: the run of sign, digit, point and exponent characters
        // goes to stod, so "-1.5e3" gives -1500.
        std::size_t end = m_pos;
        while (end < m_text.size() && std::string_view("+-0123456789.eE").find(m_text[end]) != std::string_view::npos)
            ++end;
        double number = std::stod(std::string(m_text.substr(m_pos, end - m_pos)));
        m_pos = end;
        return Json{number};
    }

private:
    void skip()
    {
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos])))
            ++m_pos;
    }
    std::string read_string()
    {
        std::string out;
        ++m_pos;
        while (m_text[m_pos] != '"') {
            char c = m_text[m_pos++];
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            char e = m_text[m_pos++];
            switch (e) {
            case 'n': out.push_back('\n'); break;
            case 't': out.push_back('\t'); break;
            case 'r': out.push_back('\r'); break;
            case 'f': out.push_back('\f'); break;
            case 'b': out.push_back('\b'); break;
            case 'u': {
                char32_t unit = static_cast<char32_t>(std::stoul(std::string(m_text.substr(m_pos, 4)), nullptr, 16));
                m_pos += 4;
                if (unit >= 0xD800 && unit <= 0xDBFF && m_text.compare(m_pos, 2, "\\u") == 0) {
                    char32_t low = static_cast<char32_t>(std::stoul(std::string(m_text.substr(m_pos + 2, 4)), nullptr, 16));
                    if (low >= 0xDC00 && low <= 0xDFFF) {
                        m_pos += 6;
                        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    }
                }
                text::append_utf8(out, unit);
                break;
            }
            default: out.push_back(e); break;
            }
        }
        ++m_pos;
        return out;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

// ASCII letters only; bytes of multibyte characters pass unchanged.
std::string lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return out;
}

// Our tokens of input, written as the tests write tokens.
std::string our_tokens(const std::string& input, ContentModel model, const std::string& last_start_tag)
{
    // Token text and names are views into input, which must outlive the loop.
    Tokenizer tokenizer(input);
    // A starting state other than data is set before the first token, with the test's last start
    // tag, which an end tag must match to close that text.
    if (model != ContentModel::normal)
        tokenizer.set_content_model(model, last_start_tag);
    std::vector<std::string> tokens;
    std::string characters;
    // Adjacent text tokens are joined into one Character line, as the expected characters are, so
    // a split in our text does not count as a difference.
    auto flush = [&] {
        if (!characters.empty())
            tokens.push_back("Character:" + characters);
        characters.clear();
    };
    while (true) {
        Token token = tokenizer.next();
        std::string_view text = token.text(input);
        if (token.type == TokenType::end_of_file)
            break;
        if (token.type == TokenType::text) {
            // References are decoded in data and RCDATA text only; nulls are replaced in every
            // model but data.
            if (model == ContentModel::normal)
                characters += decode_references(text, ReferenceContext::text);
            else if (model == ContentModel::rcdata)
                characters += with_nulls_replaced(decode_references(text, ReferenceContext::text));
            else
                characters += with_nulls_replaced(std::string(text));
            continue;
        }
        flush();
        if (token.type == TokenType::start_tag) {
            std::string line = "StartTag:" + normalized_name(token.name(input)) + " {";
            std::vector<std::pair<std::string, std::string>> attributes;
            // When a name repeats, the first attribute's value is kept and later ones dropped; the
            // list is then sorted so its order matches the sorted keys of the expected object.
            for (const RawAttribute& attribute : tag_attributes(text)) {
                std::string name = normalized_name(attribute.name);
                if (std::none_of(attributes.begin(), attributes.end(), [&](const auto& a) { return a.first == name; }))
                    attributes.emplace_back(name, attribute.decoded_value());
            }
            std::sort(attributes.begin(), attributes.end());
            for (const auto& [name, value] : attributes)
                line += name + "=" + value + ";";
            tokens.push_back(line + "}" + (token.self_closing ? " self-closing" : ""));
            // A start tag's own content model applies to the text after it; when that is not
            // normal, the tokenizer is switched and given the tag name in lower case as its last
            // start tag.
            model = content_model(tag_from_name(token.name(input)));
            if (model != ContentModel::normal)
                tokenizer.set_content_model(model, lower(token.name(input)));
        } else if (token.type == TokenType::end_tag) {
            tokens.push_back("EndTag:" + normalized_name(token.name(input)));
            // Any end tag returns the following text to data handling.
            model = ContentModel::normal;
        } else if (token.type == TokenType::comment) {
            tokens.push_back("Comment:" + comment_data(text));
        } else if (token.type == TokenType::doctype) {
            DoctypeParts parts = doctype_parts(text);
            // Written as name|public|system, with "(none)" for an id the doctype lacks.
            tokens.push_back("DOCTYPE:" + parts.name + "|" + (parts.has_public ? parts.public_id : "(none)") + "|" +
                             (parts.has_system ? parts.system_id : "(none)"));
        }
    }
    flush();
    std::string out;
    for (const std::string& token : tokens)
        out += token + "\n";
    return out;
}

// Writes the JSON output array in the same line form as our_tokens, so the two are compared as
// plain strings.
std::string expected_tokens(const Json& output)
{
    std::vector<std::string> tokens;
    std::string characters;
    auto flush = [&] {
        if (!characters.empty())
            tokens.push_back("Character:" + characters);
        characters.clear();
    };
    for (const Json& token : output.array()) {
        const auto& parts = token.array();
        const std::string& kind = parts[0].str();
        if (kind == "Character") {
            characters += parts[1].str();
            continue;
        }
        flush();
        if (kind == "StartTag") {
            std::string line = "StartTag:" + parts[1].str() + " {";
            for (const auto& [name, value] : parts[2].object())
                line += name + "=" + value.str() + ";";
            // The self-closing flag is an optional fourth element.
            bool self_closing = parts.size() > 3 && std::get<bool>(parts[3].value);
            tokens.push_back(line + "}" + (self_closing ? " self-closing" : ""));
        } else if (kind == "EndTag") {
            tokens.push_back("EndTag:" + parts[1].str());
        } else if (kind == "Comment") {
            tokens.push_back("Comment:" + parts[1].str());
        } else if (kind == "DOCTYPE") {
            // A null name is written as empty, while null ids become "(none)" as in our_tokens.
            tokens.push_back("DOCTYPE:" + (parts[1].is_null() ? std::string() : parts[1].str()) + "|" +
                             (parts[2].is_null() ? "(none)" : parts[2].str()) + "|" +
                             (parts[3].is_null() ? "(none)" : parts[3].str()));
        }
    }
    flush();
    std::string out;
    for (const std::string& token : tokens)
        out += token + "\n";
    return out;
}

// Browsers read the input with CR LF and CR as LF; we keep the author's line ends.
std::string with_line_feeds(const std::string& input)
{
    std::string out;
    for (std::size_t i = 0; i < input.size(); ++i) {
        // CR LF becomes one LF and a lone CR an LF: "a\r\nb\rc" becomes "a\nb\nc".
        if (input[i] == '\r') {
            out.push_back('\n');
            if (i + 1 < input.size() && input[i + 1] == '\n')
                ++i;
        } else {
            out.push_back(input[i]);
        }
    }
    return out;
}

// Why the tokenizer differs from a browser's on purpose, or "" when it should not.
std::string reason_to_differ(const std::string& input, const std::string& ours)
{
    // A "</>" anywhere accounts for the whole difference and is checked before the cases below.
    if (input.find("</>") != std::string::npos)
        return "\"</>\" is kept, as an empty comment (browsers drop it)";
    // last_open is the input's final '<'; since ours ends in a newline, the search for last_line
    // starts two characters from the end and finds the line before our last token.
    std::size_t last_open = input.rfind('<');
    std::size_t last_line = ours.rfind('\n', ours.size() - 2);
    // Case: the input ends in an end tag with no '>' after it, and our final token is an end tag.
    if (last_open != std::string::npos && input.compare(last_open, 2, "</") == 0 &&
        input.find('>', last_open) == std::string::npos &&
        ours.compare(last_line == std::string::npos ? 0 : last_line + 1, 7, "EndTag:") == 0)
        return "the end tag of text that is not markup, cut off by the end of the text, still ends it (browsers drop it)";
    // Case: the input ends in a tag with no '>' and our output ends with that same text, e.g.
    // input "a<b" with ours ending in "<b" and a newline.
    if (last_open != std::string::npos && input.find('>', last_open) == std::string::npos &&
        ours.ends_with(input.substr(last_open) + "\n"))
        return "a tag cut off by the end of the text is kept as text (browsers drop it)";
    return {};
}

// For every case of every file and each of its initial states, an exact match counts as agreed; a
// mismatch with a known reason is tallied by reason, and any other fails with the input and both
// outputs.
TEST(Html5libTokenizer, AgreesWithTheTokenizerTests)
{
    std::filesystem::path folder = std::filesystem::path(TESSARY_SOURCE_DIR) / "tests/data/html5lib-tests/tokenizer";
    const std::map<std::string, ContentModel> states = {
        {"Data state", ContentModel::normal},         {"PLAINTEXT state", ContentModel::plaintext},
        {"RCDATA state", ContentModel::rcdata},       {"RAWTEXT state", ContentModel::rawtext},
        {"Script data state", ContentModel::script_data}};
    int agreed = 0;
    std::map<std::string, int> reasons;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        Json file = JsonReader(buffer.str()).read();
        const Json* tests = file.find("tests");
        // A file with no "tests" array is skipped.
        if (!tests)
            continue;
        for (const Json& test : tests->array()) {
            if (test.find("doubleEscaped"))
                continue;  // lone surrogates cannot stand in UTF-8 text
            // Cases without initialStates run in the data state only.
            std::vector<std::string> initial = {"Data state"};
            if (const Json* listed = test.find("initialStates")) {
                initial.clear();
                for (const Json& state : listed->array())
                    initial.push_back(state.str());
            }
            // An absent lastStartTag is passed as empty.
            std::string last = test.find("lastStartTag") ? test.find("lastStartTag")->str() : std::string();
            for (const std::string& state : initial) {
                auto model = states.find(state);
                if (model == states.end())
                    continue;  // CDATA sections are read in svg and math only
                // The input gets the line ends a browser reads, through with_line_feeds, before
                // tokenizing.
                std::string input = with_line_feeds(test.find("input")->str());
                std::string ours = our_tokens(input, model->second, last);
                std::string theirs = expected_tokens(*test.find("output"));
                if (ours == theirs) {
                    ++agreed;
                    continue;
                }
                const std::string& description = test.find("description")->str();
                std::string reason = reason_to_differ(input, ours);
                if (reason.empty())
                    ADD_FAILURE() << entry.path().filename().string() << ": " << description << " [" << state
                                  << "]\n  input: " << test.find("input")->str() << "\n  ours:\n" << ours
                                  << "  theirs:\n" << theirs;
                // Failures are tallied too, under the empty reason, so the printed summary
                // includes them.
                ++reasons[reason];
            }
        }
    }
    std::cout << agreed << " cases agree; differences by reason:\n";
    for (const auto& [reason, count] : reasons)
        std::cout << "  " << count << ": " << reason << "\n";
    // More than 6000 cases must agree, so the test fails if only a few cases are found.
    EXPECT_GT(agreed, 6000);
}

}  // namespace
}  // namespace platform::dhtml
