// The document and element members of the object model.
#include "platform/dhtml/ContentCache.h"
#include "platform/dhtml/DesignEngine.h"
#include "platform/dhtml/DocumentObserver.h"
#include "platform/dhtml/ElementStyle.h"
#include "platform/dhtml/Text.h"
#include "platform/error/Error.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace platform::dhtml {
namespace {

// The page every ObjectModel test starts from. Its attributes are written in mixed quoting
// (bgcolor quoted; alink, align and id bare), so the expectations can tell source text kept as
// written apart from a start tag rewritten in canonical form. The newline after the body tag is
// the body's first child, so the paragraph with id=first is its second.
const char* const k_page =
    "<html>\n<head>\n<title>Page</title>\n</head>\n<body bgcolor=\"#FFFFFF\" alink=red>\n"
    "<p align=center id=first>One &amp; <b>two</b></p>\n<p>Three<br>four\n</body>\n</html>\n";

// Counts each display_changed notification and then runs an optional callback, so a test can read
// the document at the moment a change is announced.
class Recorder : public DocumentObserver {
public:
    // The default, an empty function, makes the recorder only count.
    explicit Recorder(std::function<void()> on_change = {}) : m_on_change(std::move(on_change)) {}
    void display_changed() override
    {
        ++count;
        // Calling an empty std::function throws std::bad_function_call, so the callback runs only
        // when one was given.
        if (m_on_change)
            m_on_change();
    }
    int count = 0;

private:
    std::function<void()> m_on_change;
};

// Loads k_page before adding the observer, so whatever the load itself announces is never counted
// in recorder.count.
class ObjectModel : public testing::Test {
protected:
    ObjectModel()
    {
        engine.DOM().load(k_page);
        engine.add_observer(recorder);
    }
    Element& body() { return *engine.DOM().body(); }
    // Relies on the body's children as k_page lays them out: the newline text first, then the
    // paragraph. It is only valid before a test replaces the body's content.
    Element& first_paragraph() { return static_cast<Element&>(*body().firstChild()->nextSibling()); }

    DesignEngine engine;
    Recorder recorder;
};

TEST_F(ObjectModel, InnerHTMLReadsTheSourceAsWritten)
{
    // The text comes back untouched: bare attribute values, &amp; still escaped, the leading
    // newline, and the open <p>Three running to the newline before </body>.
    EXPECT_EQ(body().innerHTML(), "\n<p align=center id=first>One &amp; <b>two</b></p>\n<p>Three<br>four\n");
    EXPECT_EQ(first_paragraph().innerHTML(), "One &amp; <b>two</b>");
}

TEST_F(ObjectModel, InnerHTMLPutReparsesRaisesDisplayChangedAndSetsDirty)
{
    std::string seen;
    // The watcher is added after recorder and reads the body inside its notification, so an equal
    // string shows the new content is in place before observers hear of it.
    Recorder watcher([&] { seen = body().innerHTML(); });
    engine.add_observer(watcher);
    // Upper-case tag names stay as written in the source kept for the body.
    body().set_innerHTML("<P>new<LI>item");
    EXPECT_EQ(seen, "<P>new<LI>item");
    EXPECT_EQ(watcher.count, 1);
    EXPECT_TRUE(engine.IsDirty());
    EXPECT_EQ(body().firstChild()->nextSibling()->type(), NodeType::element);
    // Only the body's content changed: the rest of the page is as it was read.
    EXPECT_EQ(engine.DOM().serialize(),
              "<html>\n<head>\n<title>Page</title>\n</head>\n<body bgcolor=\"#FFFFFF\" alink=red><P>new<LI>item</body>\n</html>\n");
    // watcher is a local that dies before the fixture's engine, so it is taken off the engine
    // first.
    engine.remove_observer(watcher);
}

// A view's cache gives the content as it stands, whoever changed the page and
// whichever element was read last.
TEST_F(ObjectModel, InnerHTMLThroughACacheFollowsEveryChange)
{
    // One cache serves reads and writes of several elements; every read must reflect the current
    // page.
    ContentCache cache;
    EXPECT_EQ(first_paragraph().innerHTML(cache), "One &amp; <b>two</b>");
    body().set_innerHTML("<p>new</p><p>more</p>", cache);
    EXPECT_EQ(body().innerHTML(cache), "<p>new</p><p>more</p>");
    // This change goes around the cache, yet the next read through the cache must see it.
    static_cast<Element&>(*body().firstChild()).set_innerHTML("changed");
    EXPECT_EQ(body().innerHTML(cache), "<p>changed</p><p>more</p>");
    // Only the tail differs from the cached "<p>changed</p><p>more</p>", so a cache keyed on the
    // common start would go stale here.
    body().set_innerHTML("<p>changed</p><p>most</p>", cache);
    EXPECT_EQ(body().innerHTML(cache), "<p>changed</p><p>most</p>");
}

TEST_F(ObjectModel, AppendingToTheWholePageKeepsTheContentAndNeverNestsTheHead)
{
    std::string before = body().innerHTML();
    // DocumentHTML is the whole page, head and generator meta tag included. Put into the body,
    // only the body's content may survive, with the fragment after it.
    body().set_innerHTML(engine.DocumentHTML() + "<h1>Heading 1");
    std::string after = body().innerHTML();
    EXPECT_TRUE(after.starts_with(before)) << after;
    EXPECT_TRUE(after.ends_with("<h1>Heading 1")) << after;
    EXPECT_EQ(after.find("<head>"), std::string::npos);
    EXPECT_EQ(after.find("GENERATOR"), std::string::npos);
    // A second append still gives one copy of the content; the paragraph and
    // the heading the page left open are closed now that something follows.
    body().set_innerHTML(engine.DocumentHTML() + "&copy;");
    EXPECT_EQ(body().innerHTML(), before + "</p><h1>Heading 1</h1>&copy;");
}

TEST_F(ObjectModel, InnerTextReadsWhatAReaderSees)
{
    // Entities are decoded and tags dropped. The br and the paragraph boundary each give CRLF:
    // "One & two" + "\r\n" + "Three" + "\r\n" + "four", with no leading or trailing newline.
    EXPECT_EQ(body().innerText(), "One & two\r\nThree\r\nfour");
    body().set_innerHTML("");
    EXPECT_EQ(body().innerText(), "");
}

TEST_F(ObjectModel, InnerTextPutEscapesMarkupAndBreaksLines)
{
    // The literal is split after \xA0 so that "d" is not read as another hex digit of the escape.
    // The no-break space comes out as &nbsp;, the CRLF as <BR>, and reading innerText gives the
    // original back.
    first_paragraph().set_innerText("a < b & c\xC2\xA0" "d\r\nnext");
    EXPECT_EQ(first_paragraph().innerHTML(), "a &lt; b &amp; c&nbsp;d<BR>next");
    EXPECT_EQ(first_paragraph().innerText(), "a < b & c\xC2\xA0" "d\r\nnext");
    // One set_innerText raises exactly one display change.
    EXPECT_EQ(recorder.count, 1);
}

TEST_F(ObjectModel, ElementMembers)
{
    Element& p = first_paragraph();
    EXPECT_EQ(p.tagName(), "P");
    EXPECT_EQ(p.id(), "first");
    EXPECT_EQ(body().id(), "");
    // A quote inside the value must survive: it is written as &quot; inside a quoted attribute.
    p.set_id("x\"y");
    EXPECT_EQ(p.id(), "x\"y");
    // A changed element is written in the canonical form, its content untouched.
    EXPECT_EQ(body().innerHTML(),
              "\n<P align=\"center\" id=\"x&quot;y\">One &amp; <b>two</b></P>\n<p>Three<br>four\n");
}

TEST_F(ObjectModel, EventPropertiesHoldTheScriptText)
{
    using Getter = std::string (Element::*)() const;
    using Setter = void (Element::*)(std::string_view);
    struct Member {
        const char* attribute;
        Getter get;
        Setter set;
    };
    const Member members[] = {
        {"onclick", &Element::onclick, &Element::set_onclick},
        {"ondblclick", &Element::ondblclick, &Element::set_ondblclick},
        {"onkeypress", &Element::onkeypress, &Element::set_onkeypress},
        {"onmousemove", &Element::onmousemove, &Element::set_onmousemove},
        {"onmouseout", &Element::onmouseout, &Element::set_onmouseout},
    };
    for (const Member& member : members) {
        SCOPED_TRACE(member.attribute);
        // An event property the source never set reads as empty.
        EXPECT_EQ((body().*member.get)(), "");
        (body().*member.set)("alert('hi')");
        EXPECT_EQ((body().*member.get)(), "alert('hi')");
        (body().*member.set)(" ");
        // A single space is kept as is, not trimmed away or taken as removing the attribute.
        EXPECT_EQ((body().*member.get)(), " ");
        EXPECT_EQ(body().attribute(member.attribute), " ");
    }
    // Five members, two sets each: 5 × 2 = 10 notifications.
    EXPECT_EQ(recorder.count, 10);
    EXPECT_TRUE(engine.IsDirty());
}

TEST_F(ObjectModel, DocumentColours)
{
    Document& dom = engine.DOM();
    // Colours read as lower-case #rrggbb: "#FFFFFF" gives "#ffffff" and the named "red" gives
    // "#ff0000". vLink, absent from the source, reads as #800080.
    EXPECT_EQ(dom.bgColor(), "#ffffff");
    EXPECT_EQ(dom.alinkColor(), "#ff0000");
    EXPECT_EQ(dom.vlinkColor(), "#800080");
    dom.set_bgColor("#000000");
    dom.set_vlinkColor("#500050");
    EXPECT_EQ(dom.bgColor(), "#000000");
    EXPECT_EQ(dom.vlinkColor(), "#500050");
    EXPECT_EQ(dom.alinkColor(), "#ff0000");
    EXPECT_EQ(recorder.count, 2);
    // The changed body tag is rewritten: upper-case name, every value quoted, alink still the
    // source's "red", and the new vLink attribute appended last.
    EXPECT_NE(engine.DocumentHTML().find("<BODY bgcolor=\"#000000\" alink=\"red\" vLink=\"#500050\">"),
              std::string::npos);
}

TEST_F(ObjectModel, ColoursOfABodyTheSourceNeverWrote)
{
    // A page with no body tag in its source still answers the default colour. Setting one writes a
    // BODY start tag holding the value as given, "navy", while the getter reports "#000080".
    engine.DOM().load("<p>x");
    EXPECT_EQ(engine.DOM().bgColor(), "#ffffff");
    engine.DOM().set_bgColor("navy");
    EXPECT_EQ(engine.DOM().bgColor(), "#000080");
    EXPECT_EQ(engine.DOM().serialize(), "<BODY bgColor=\"navy\"><p>x");
}

TEST_F(ObjectModel, ActiveElementIsTheBodyUnlessAnotherIsMadeActive)
{
    Document& dom = engine.DOM();
    EXPECT_EQ(dom.activeElement(), &body());
    dom.set_activeElement(&first_paragraph());
    EXPECT_EQ(dom.activeElement()->tagName(), "P");
    // When the active element goes with a change, the body is active again.
    body().set_innerHTML("<div>gone</div>");
    EXPECT_EQ(dom.activeElement(), &body());
}

TEST_F(ObjectModel, GeneratorMetaTagIsAddedOnlyWhereTheHeadLacksIt)
{
    // The engine's own meta tag goes right after <head>, before the title.
    std::string html = engine.DocumentHTML();
    EXPECT_EQ(html, "<html>\n<head>" + std::string(Document::k_generator_meta_tag) +
                        "\n<title>Page</title>\n</head>\n<body bgcolor=\"#FFFFFF\" alink=red>\n"
                        "<p align=center id=first>One &amp; <b>two</b></p>\n<p>Three<br>four\n</body>\n</html>\n");
    // Writing the page back and reading it again must not add a second tag.
    engine.set_DocumentHTML(html);
    EXPECT_EQ(engine.DocumentHTML(), html);
    // A generator meta with other content does not count as the tag, so the engine's own is put in
    // front of it. A page with no head gets it at the very start.
    engine.set_DocumentHTML("<meta name=generator content=\"Microsoft DHTML Editing Control\"><p>x");
    EXPECT_EQ(engine.DocumentHTML(), std::string(Document::k_generator_meta_tag) +
                                         "<meta name=generator content=\"Microsoft DHTML Editing Control\"><p>x");
    engine.set_DocumentHTML("<p>x");
    EXPECT_EQ(engine.DocumentHTML(), std::string(Document::k_generator_meta_tag) + "<p>x");
}

TEST_F(ObjectModel, InlineStyleIsWrittenBackToTheStyleAttribute)
{
    Element& p = first_paragraph();
    // Each of these three setters raises one notification and rewrites the style attribute.
    p.style().set_textDecorationLineThrough(true);
    p.style().set_lineHeight(2);
    p.style().set_letterSpacing(std::string("5"));
    EXPECT_TRUE(p.style().textDecorationLineThrough());
    EXPECT_EQ(p.attribute("style"), p.style().cssText());
    EXPECT_EQ(recorder.count, 3);
    EXPECT_TRUE(engine.IsDirty());
    // The content is untouched; only the start tag is rewritten.
    EXPECT_EQ(p.innerHTML(), "One &amp; <b>two</b>");
    // set_cssText replaces the whole style, so the line-through set above is gone.
    p.style().set_cssText("background:url(C:\\a.gif)");
    EXPECT_FALSE(p.style().textDecorationLineThrough());
    EXPECT_EQ(p.attribute("style"), p.style().cssText());
    // An empty cssText removes the style attribute rather than leaving it empty.
    p.style().set_cssText("");
    EXPECT_EQ(p.attribute("style"), std::nullopt);
}

TEST_F(ObjectModel, RefusedStyleValuesLeaveTheStyleAsItWas)
{
    Element& p = first_paragraph();
    p.style().set_borderLeftColor("#FF0000");
    p.style().set_borderTopWidth(12);
    std::string before = p.style().cssText();
    int changes = recorder.count;
    // Each refused value throws Error before anything is written, so neither cssText nor the
    // notification count moves.
    EXPECT_THROW(p.style().set_letterSpacing(std::string("wide")), Error);
    EXPECT_THROW(p.style().set_borderRightColor("nocolour"), Error);
    EXPECT_THROW(p.style().set_borderBottomWidth(-1), Error);
    EXPECT_EQ(p.style().cssText(), before);
    EXPECT_EQ(recorder.count, changes);
}

TEST_F(ObjectModel, RefusedTargets)
{
    // The stray end tag </x> becomes an element named "/X" in the tree; img is void.
    body().set_innerHTML("<img src=a.gif></x>");
    auto& image = static_cast<Element&>(*body().firstChild());
    auto& marker = static_cast<Element&>(*image.nextSibling());
    EXPECT_EQ(marker.tagName(), "/X");
    EXPECT_THROW(image.set_innerHTML("text"), Error);
    // Setting the root's content is refused, and the body is still there afterwards.
    EXPECT_THROW(engine.DOM().documentElement()->set_innerHTML("<p>x"), Error);
    EXPECT_NE(engine.DOM().body(), nullptr);
    EXPECT_THROW(marker.set_id("a"), Error);
}

// Whether a text has characters, told without decoding it, is what its data says.
TEST(TextCharacters, AgreeWithTheData)
{
    Document document;
    document.load("<html><body><p>a</p>&amp;<svg><![CDATA[]]><![CDATA[x]]></svg><textarea>&#0;</textarea>"
                  "<script><![CDATA[]]></script>&<b>\n</b></body></html>");
    int texts = 0;
    // Passing the body as the bound keeps next_in_tree inside the body's subtree.
    for (Node* node = document.body(); node; node = node->next_in_tree(document.body())) {
        if (node->type() != NodeType::text)
            continue;
        ++texts;
        auto* text = static_cast<Text*>(node);
        EXPECT_EQ(text->has_characters(), !text->data().empty()) << text->raw();
    }
    // At least seven text nodes must be met, so the check above cannot pass by finding none.
    EXPECT_GE(texts, 7);
}

}  // namespace
}  // namespace platform::dhtml
