// Writes a page of the kind the editor meets on old web sites, for the benchmarks:
// layout tables inside tables, FONT tags, upper-case tags, character references,
// drive paths with backslashes, scripts, comments, lists with unclosed items, forms.
// The same size and seed always give the same bytes.
//
// usage: legacy-page SIZE OUTPUT [SEED]

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view k_words[] = {
    "welcome", "to",      "our",     "home",   "page",    "news",     "links",   "contact", "the",
    "club",    "members", "meeting", "photos", "summer",  "garden",   "table",   "of",      "and",
    "for",     "with",    "new",     "old",    "visit",   "guest",    "book",    "click",   "here",
    "caf\xC3\xA9", "na\xC3\xAFve", "r\xC3\xA9sum\xC3\xA9", "M\xC3\xBCnchen", "gr\xC3\xBC\xC3\x9F" "e",
    "best",    "viewed",  "in",      "browser", "updated", "weekly", "archive", "download", "free"};
constexpr std::string_view k_faces[] = {"Arial", "Verdana", "Times New Roman", "Comic Sans MS", "Courier New"};
constexpr std::string_view k_colours[] = {"#000080", "#FF0000", "navy", "maroon", "#C0C0C0", "#336699", "white"};
constexpr std::string_view k_references[] = {"&nbsp;", "&copy;", "&amp;",   "&lt;",   "&gt;",    "&quot;",
                                            "&eacute;", "&#174;", "&#x20AC;", "&trade;", "&middot;", "&raquo;"};

class LegacyPage {
public:
    // The seed alone fixes the generator's sequence, and every choice below draws from it in a
    // fixed order, so one seed and one size always give the same bytes.
    explicit LegacyPage(std::uint32_t seed) : m_random(seed) {}

    // The generator is not reseeded here, so a second call on the same object continues the
    // sequence and gives a different page.
    std::string make(std::size_t size)
    {
        m_page.clear();
        head();
        // 300 bytes are kept for the footer. Blocks are added while the page is more than 300
        // bytes short of size, and one block, such as a deep table, can overshoot it. A size
        // smaller than the head plus 300 gives the head and footer with no block between them.
        while (m_page.size() + 300 < size)
            block(0);
        m_page += "<HR>\n<CENTER><FONT size=1>&copy; 1999-2004 The Club &middot; C:\\www\\club\\index.htm"
                  "</FONT></CENTER>\n</BODY>\n</HTML>\n";
        return m_page;
    }

private:
    // A number in [0, n): the generator's raw output, so every library gives the same page.
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(m_random() % n); }
    // chance(30) holds when below(100) lands in 0..29, which is 30 of its 100 values.
    bool chance(std::uint32_t percent) { return below(100) < percent; }
    template <std::size_t N>
    std::string_view pick(const std::string_view (&items)[N])
    {
        // below(N) uses the array's own length, so the index stays in range for every array passed
        // in.
        return items[below(N)];
    }

    // A count of 0 writes nothing. Words are joined by single spaces, with none before the first
    // or after the last.
    void words(std::uint32_t count)
    {
        for (std::uint32_t i = 0; i < count; ++i) {
            if (i > 0)
                m_page += ' ';
            m_page += pick(k_words);
        }
    }

    void head()
    {
        m_page += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n<HTML>\n<HEAD>\n"
                  "<META http-equiv=Content-Type content=\"text/html; charset=utf-8\">\n<TITLE>";
        words(4);
        m_page += "</TITLE>\n";
        // The script comes before the style sheet and uses random draws (its function name), so
        // moving it changes every byte that follows.
        script();
        m_page += "<STYLE type=text/css>\nBODY { font-family: Verdana, Arial; }\nTD.menu { font-size: 8pt; }\n"
                  "</STYLE>\n</HEAD>\n<BODY bgColor=#ffffff background=\"C:\\www\\club\\images\\back.jpg\" "
                  "link=#0000ff vLink=#800080>\n";
    }

    // A run of inline content; nested formatting down to a depth of two.
    void inline_content(int depth)
    {
        // Two to seven pieces, separated by spaces.
        std::uint32_t pieces = 2 + below(6);
        for (std::uint32_t i = 0; i < pieces; ++i) {
            if (i > 0)
                m_page += ' ';
            // From depth 2 on, kind is forced to 0, so only plain words are written and the
            // nesting stops. No random number is drawn there, which also shifts the sequence.
            std::uint32_t kind = depth > 1 ? 0 : below(100);
            // The share of each piece: words 40%, bold 10%, italic 8%, font 10%, link 10%, image
            // 7%, reference 9% and line break 6%.
            if (kind < 40) {
                words(2 + below(10));
            } else if (kind < 50) {
                // The opening and closing tags pick their case independently, so pairs such as
                // <B>…</b> appear.
                m_page += chance(50) ? "<B>" : "<b>";
                inline_content(depth + 1);
                m_page += chance(50) ? "</B>" : "</b>";
            } else if (kind < 58) {
                m_page += "<I>";
                inline_content(depth + 1);
                m_page += "</I>";
            } else if (kind < 68) {
                // The font size is 1 to 5. The face and colour come from their tables.
                m_page += "<FONT face=\"" + std::string(pick(k_faces)) + "\" color=" + std::string(pick(k_colours)) +
                          " size=" + std::to_string(1 + below(5)) + ">";
                inline_content(depth + 1);
                m_page += "</FONT>";
            } else if (kind < 78) {
                m_page += "<A href=\"http://www.example.org/club/" + std::string(pick(k_words)) + std::to_string(below(500)) +
                          ".htm\" target=_top>";
                words(1 + below(3));
                m_page += "</A>";
            } else if (kind < 85) {
                // The image path uses backslashes. Its width is 16 to 315 and its height 16 to
                // 215.
                m_page += "<IMG src=\"C:\\www\\club\\images\\" + std::string(pick(k_words)) + std::to_string(below(90)) +
                          ".gif\" width=" + std::to_string(16 + below(300)) + " height=" + std::to_string(16 + below(200)) +
                          " border=0 alt=\"";
                words(2);
                m_page += "\">";
            } else if (kind < 94) {
                m_page += pick(k_references);
            } else {
                m_page += "<BR>";
            }
        }
    }

    void paragraph()
    {
        // The empty first entry gives a bare <P>.
        static constexpr std::string_view aligns[] = {"", " align=center", " align=left", " align=justify"};
        m_page += "<P" + std::string(pick(aligns)) + ">";
        inline_content(0);
        // About 30% of paragraphs are left without </P>.
        m_page += chance(70) ? "</P>\n" : "\n";
    }

    void list()
    {
        bool ordered = chance(40);
        m_page += ordered ? "<OL>\n" : "<UL type=square>\n";
        // Two to eight items. Each item's inline content starts at depth 1, so it nests only one
        // level of formatting.
        std::uint32_t items = 2 + below(7);
        for (std::uint32_t i = 0; i < items; ++i) {
            m_page += "  <LI>";
            inline_content(1);
            // About 60% of items are left without </LI>.
            m_page += chance(60) ? "\n" : "</LI>\n";
        }
        m_page += ordered ? "</OL>\n" : "</UL>\n";
    }

    void script()
    {
        // Each C++ "\\\\" writes two backslashes, so the page holds a script string literal with
        // doubled backslashes. The function name ends in a random number from 0 to 1048575.
        m_page += "<SCRIPT language=JavaScript>\n<!--\nvar base = \"C:\\\\www\\\\club\\\\scripts\";\n"
                  "function roll" + std::to_string(below(1u << 20)) +
                  "(img, n) { if (n < 3 && document.images) { document.write(\"<b>\" + n + \"</b>\"); } }\n"
                  "// -->\n</SCRIPT>\n";
    }

    void comment()
    {
        m_page += "<!-- ";
        words(3 + below(8));
        // Every comment ends with an old drive path built from one word.
        m_page += " (was C:\\www\\club\\old\\" + std::string(pick(k_words)) + ".htm) -->\n";
    }

    void form()
    {
        m_page += "<FORM action=\"http://www.example.org/cgi-bin/guestbook.pl\" method=post>\n"
                  "<INPUT type=text name=name size=30> <INPUT type=checkbox name=news checked> ";
        words(3);
        m_page += "\n<SELECT name=topic><OPTION>news<OPTION selected>photos<OPTION>links</SELECT>\n"
                  "<TEXTAREA name=text rows=4 cols=40></TEXTAREA>\n<INPUT type=submit value=Send>\n</FORM>\n";
    }

    void table(int depth)
    {
        // The border is 0 to 2, the padding 0 to 5 and the width 60% to 100%.
        m_page += "<TABLE border=" + std::to_string(below(3)) + " cellPadding=" + std::to_string(below(6)) +
                  " cellSpacing=0 width=\"" + std::to_string(60 + below(41)) + "%\">\n";
        // One to four rows, each with one to four cells.
        std::uint32_t rows = 1 + below(4);
        for (std::uint32_t r = 0; r < rows; ++r) {
            m_page += "  <TR>\n";
            std::uint32_t cells = 1 + below(4);
            for (std::uint32_t c = 0; c < cells; ++c) {
                m_page += "    <TD vAlign=top bgColor=" + std::string(pick(k_colours)) + " width=" +
                          std::to_string(10 + below(80)) + "%>";
                // A nested table appears in 12% of cells while depth is below 3, so tables go at
                // most four levels deep. At depth 3 the && skips chance(12), so one fewer number
                // is drawn.
                if (depth < 3 && chance(12))
                    table(depth + 1);
                else if (chance(50))
                    inline_content(1);
                else
                    paragraph();
                m_page += "</TD>\n";
            }
            m_page += "  </TR>\n";
        }
        m_page += "</TABLE>\n";
    }

    void block(int depth)
    {
        // The share of each block: paragraph 40%, list 15%, table 10%, comment 10%, script 5%,
        // form 3% and heading 17%.
        std::uint32_t kind = below(100);
        if (kind < 40)
            paragraph();
        else if (kind < 55)
            list();
        else if (kind < 65)
            table(depth);
        else if (kind < 75)
            comment();
        else if (kind < 80)
            script();
        else if (kind < 83)
            form();
        else {
            // The level is 1 to 3 and is kept in one string, so each heading closes with the tag
            // it opened with.
            std::string level = std::to_string(1 + below(3));
            m_page += "<H" + level + ">";
            words(3 + below(4));
            m_page += "</H" + level + ">\n";
        }
    }

    std::mt19937 m_random;
    std::string m_page;
};

}  // namespace

int main(int argc, char** argv)
{
    // Two or three arguments after the program name are accepted.
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: legacy-page SIZE OUTPUT [SEED]\n";
        return 2;
    }
    // A size that is not a number gives 0, which yields just the head and footer.
    std::size_t size = std::strtoull(argv[1], nullptr, 10);
    // With no seed given, 1999 is used. A larger value is cut to 32 bits by the cast.
    std::uint32_t seed = argc == 4 ? static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)) : 1999;
    // Binary mode writes each '\n' as a single byte on every platform, so the bytes match on any
    // system.
    std::ofstream out(argv[2], std::ios::binary);
    out << LegacyPage(seed).make(size);
    // This one check covers both a file that failed to open and a failed write, since either sets
    // the stream's failure state.
    if (!out) {
        std::cerr << "legacy-page: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
