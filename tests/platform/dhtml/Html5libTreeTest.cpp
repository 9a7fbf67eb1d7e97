// Every input of the html5lib tree-construction tests reads and writes back byte
// for byte, and reading the written text again gives the same tree.
#include "platform/dhtml/Document.h"
#include "platform/dhtml/DomDump.h"
#include "platform/dhtml/ReadBack.h"
#include "platform/dhtml/Tokenizer.h"
#include "platform/error/Error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace platform::dhtml {
namespace {

struct TreeCase {
    std::string file;
    int line = 0;
    std::string data;
};

std::vector<TreeCase> tree_construction_inputs()
{
    std::vector<TreeCase> cases;
    std::filesystem::path folder = std::filesystem::path(TESSARY_SOURCE_DIR) / "tests/data/html5lib-tests/tree-construction";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".dat")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::string line;
        int number = 0;
        bool in_data = false;
        TreeCase current;
        while (std::getline(in, line)) {
            ++number;
            if (line == "#data") {
                in_data = true;
                current = TreeCase{path.filename().string(), number, {}};
                continue;
            }
            if (in_data && line.starts_with('#') &&
                (line == "#errors" || line == "#new-errors" || line == "#document" ||
                 line == "#document-fragment" || line == "#script-off" || line == "#script-on")) {
                in_data = false;
                if (!current.data.empty() && current.data.back() == '\n')
                    current.data.pop_back();
                cases.push_back(current);
                continue;
            }
            if (in_data)
                current.data += line + "\n";
        }
    }
    return cases;
}

// Whether a text is read as a page when put as content: an html, head or body
// start tag before any other tag or text.
bool starts_as_page(const std::string& text)
{
    Tokenizer tokenizer(text);
    for (Token token = tokenizer.next(); token.type != TokenType::end_of_file; token = tokenizer.next()) {
        if (token.type == TokenType::comment || token.type == TokenType::doctype)
            continue;
        if (token.type == TokenType::text &&
            token.text(text).find_first_not_of(" \t\n\r\f") == std::string_view::npos)
            continue;
        if (token.type != TokenType::start_tag)
            return false;
        Tag tag = tag_from_name(token.name(text));
        if (tag == Tag::unknown && !is_valid_element_name(token.name(text)))
            continue;
        return tag == Tag::html || tag == Tag::head || tag == Tag::body;
    }
    return false;
}

// Whether written is text with some of its end tags ("</b>") left out.
bool without_end_tags(std::string_view text, std::string_view written)
{
    while (!text.empty()) {
        std::size_t close = text.find('>');
        if (text.starts_with("</") && close != std::string_view::npos) {
            std::string_view end_tag = text.substr(0, close + 1);
            if (written.starts_with(end_tag))
                written.remove_prefix(end_tag.size());
            text.remove_prefix(end_tag.size());
            continue;
        }
        if (written.empty() || written.front() != text.front())
            return false;
        text.remove_prefix(1);
        written.remove_prefix(1);
    }
    return written.empty();
}

TEST(Html5libTree, EveryInputReadsAndWritesBackByteForByte)
{
    std::vector<TreeCase> cases = tree_construction_inputs();
    ASSERT_GT(cases.size(), 1500u);
    int failures = 0;
    for (const TreeCase& c : cases) {
        Document document;
        document.load(c.data);
        std::string written = document.serialize();
        if (written != c.data && failures++ < 20)
            ADD_FAILURE() << c.file << ":" << c.line << "\ninput:  " << c.data << "\nwritten:" << written;
        Document again;
        again.load(written);
        if (dump_tree(again) != dump_tree(document) && failures++ < 20)
            ADD_FAILURE() << c.file << ":" << c.line << " reads differently the second time";
        // As a body's content the text comes back as it was, unless it is a
        // page, but for end tags that would end the body or an element around
        // them when read again; it reads back as the tree it gives. A page
        // whose text ends in an element reading all that follows as its text
        // (a script left inside "<!--<script>" in the head) takes none.
        try {
            document.body()->set_innerHTML(c.data);
        } catch (const Error&) {
            if (!document.element_reading_to_end() && failures++ < 20)
                ADD_FAILURE() << c.file << ":" << c.line << " refuses content in its body";
            continue;
        }
        if (!starts_as_page(c.data) && !without_end_tags(c.data, document.body()->innerHTML()) && failures++ < 20)
            ADD_FAILURE() << c.file << ":" << c.line << " changes as a body's content: " << c.data << "\n -> " << document.body()->innerHTML();
        if (std::string why = read_back_difference(document); !why.empty() && failures++ < 20)
            ADD_FAILURE() << c.file << ":" << c.line << " as a body's content: " << why;
    }
    EXPECT_EQ(failures, 0);
}

// How many elements and comments of each name a page holds.
std::map<std::string, int> census(const Document& document)
{
    std::map<std::string, int> counts;
    for (const Node* node = document.firstChild(); node; node = node->next_in_tree(&document)) {
        if (node->is_element())
            ++counts[static_cast<const Element*>(node)->tagName()];
        else if (node->type() == NodeType::comment)
            ++counts["<!--" + static_cast<const Comment*>(node)->data()];
    }
    return counts;
}

// What the editor appends to a page: a heading left open, a script left open,
// the save's creation comment. The page keeps each of its parts once, its head
// as it was, and the fragment follows; where the page's text ends in an element
// that reads all that follows as its text (PLAINTEXT, an escaped script), the
// fragment is that text.
TEST(Html5libTree, EveryInputTakesAnAppendedFragmentOnceAtItsEnd)
{
    const std::string fragments[] = {"<h1>Heading 1", "<Script language=javascript>",
                                     " <!-- Created with Brenix HTML Editor --> "};
    int failures = 0;
    for (const TreeCase& c : tree_construction_inputs()) {
        for (const std::string& fragment : fragments) {
            Document document;
            document.load(c.data);
            std::string text_before = document.serialize();
            std::string head_before = document.head() ? dump_tree(*document.head()) : "";
            std::map<std::string, int> census_before = census(document);
            std::map<std::string, int> expected = census_before;
            Document parsed;
            parsed.load("<body>" + fragment);
            for (const auto& [name, count] : census(parsed))
                if (name != "HTML" && name != "HEAD" && name != "BODY")
                    expected[name] += count;
            document.activeElement()->set_innerHTML(document.serialize_with_generator() + fragment);
            std::string why = read_back_difference(document);
            bool as_text = census(document) == census_before && document.serialize() == text_before + fragment;
            if (why.empty() && !as_text && census(document) != expected)
                why = "a part of the page is not there once:\n" + document.serialize();
            if (why.empty() && !as_text && (document.head() ? dump_tree(*document.head()) : "") != head_before)
                why = "the head changed:\n" + document.serialize();
            if (!why.empty() && failures++ < 10)
                ADD_FAILURE() << c.file << ":" << c.line << " + " << fragment << "\ninput: " << c.data << "\n" << why;
        }
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace platform::dhtml
