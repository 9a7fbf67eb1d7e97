// Undo and redo reach the browser as patches of what the step changed: the
// page is not loaded anew, and it stays scrolled where the user left it.
#include "tests/platform/dhtml/qt/ViewFixture.h"

#include "platform/dhtml/typing/Typing.h"

#include <string>

namespace view_test {
namespace {

using UndoInView = ViewFixture;

TEST_F(UndoInView, UndoAndRedoPatchThePageWhereItIsScrolledTo)
{
    std::string page;
    for (int i = 0; i < 400; ++i)
        page += "<P>line " + std::to_string(i) + "</P>";
    load(page);
    m_editor.select_text("line 200");
    dhtml::typing::insert_text(m_editor, "typed");
    settle();
    // The user scrolls a little further on; a page loaded anew would start at the top.
    script("scrollBy(0, 40); document.kept = true");
    const int scrolled = script("scrollY").toInt();
    ASSERT_GT(scrolled, 0);
    const QString line = "document.querySelectorAll('p')[200].textContent";

    m_editor.undo();
    settle();
    EXPECT_EQ(script(line).toString(), "line 200");
    EXPECT_EQ(selected_text(), "line 200");
    EXPECT_EQ(script("getSelection().toString()").toString(), "line 200");
    EXPECT_EQ(script("scrollY").toInt(), scrolled);
    EXPECT_TRUE(script("document.kept === true").toBool());

    m_editor.redo();
    settle();
    EXPECT_EQ(script(line).toString(), "typed");
    EXPECT_EQ(script("scrollY").toInt(), scrolled);
    EXPECT_TRUE(script("document.kept === true").toBool());
}

}  // namespace
}  // namespace view_test
