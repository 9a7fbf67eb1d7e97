// The history keeps whole only the current page and each step's changed part;
// moving back and forth gives every page again byte for byte.
#include "platform/dhtml/editing/UndoHistory.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace platform::dhtml::editing {
namespace {

// Both ends of the selection sit at the same offset, which the tests use as a tag to check which
// step's selection came back.
PageState page(std::string html, std::uint32_t offset = 0)
{
    return PageState { std::move(html), SelectionPath { { { 0 }, offset }, { { 0 }, offset } }, {} };
}

TEST(UndoHistory, GivesEveryPageBackAndForth)
{
    // Neighbouring pages share starts and ends, so each step's changed part is sometimes empty on
    // one side.
    const std::vector<std::string> pages = { "", "aaa", "aa", "abcabc", "abc", "xabcx", "xabcx!", "!", "a\0b" };
    UndoHistory history;
    history.record(page(pages[0]));
    for (std::size_t i = 1; i < pages.size(); ++i)
        history.commit(page(pages[i], static_cast<std::uint32_t>(i)));
    // The loop runs i from the second last page down to 0, so each undo returns page i together
    // with the offset i it was committed with.
    for (std::size_t i = pages.size() - 1; i-- > 0;) {
        ASSERT_TRUE(history.can_undo());
        PageState state = history.undo();
        EXPECT_EQ(state.html, pages[i]);
        EXPECT_EQ(state.selection.anchor.offset, i);
    }
    EXPECT_FALSE(history.can_undo());
    for (std::size_t i = 1; i < pages.size(); ++i)
        EXPECT_EQ(history.redo().html, pages[i]);
    EXPECT_FALSE(history.can_redo());
}

TEST(UndoHistory, RecordingTheCurrentPageOnlyUpdatesItsSelection)
{
    UndoHistory history;
    history.record(page("a"));
    history.commit(page("ab"));
    // The same HTML as the current page adds no step; only the selection changes, and redo brings
    // back offset 7.
    history.record(page("ab", 7));
    EXPECT_TRUE(history.stands_at("ab"));
    history.undo();
    EXPECT_EQ(history.redo().selection.anchor.offset, 7u);
}

TEST(UndoHistory, AnotherPageDropsTheRedoSteps)
{
    UndoHistory history;
    history.record(page("a"));
    history.commit(page("ab"));
    history.undo();
    // A different page recorded after an undo drops the redo step and becomes a new step whose
    // undo returns "a".
    history.record(page("ax"));
    EXPECT_FALSE(history.can_redo());
    EXPECT_EQ(history.undo().html, "a");
    EXPECT_FALSE(history.can_undo());
}

TEST(UndoHistory, AnAmendedStateTakesTheCurrentOnesPlace)
{
    UndoHistory history;
    history.record(page("a", 1));
    history.commit(page("ab", 2));
    // amend replaces the current state in place: the undo goes straight to "a" with its offset 1,
    // and redo returns "abc".
    history.amend(page("abc", 3));
    EXPECT_TRUE(history.stands_at("abc"));
    PageState first = history.undo();
    EXPECT_EQ(first.html, "a");
    EXPECT_EQ(first.selection.anchor.offset, 1u);
    EXPECT_FALSE(history.can_undo());
    EXPECT_EQ(history.redo().html, "abc");
}

// Changes anywhere in a page, each a new step or joined to the one before (as
// typing on joins), against a history that keeps every page whole.
TEST(UndoHistory, JoinedStepsGiveThePagesAWholeHistoryWould)
{
    // A fixed seed makes every round repeat the same changes on each run.
    std::mt19937 random(7);
    // Draws from 0 to n inclusive, so below(1) is a coin toss.
    auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(random); };
    for (int round = 0; round < 200; ++round) {
        std::string html = "<p>one two three four</p>";
        std::vector<std::string> pages = { html };
        UndoHistory history;
        history.record(page(html));
        for (int change = 0; change < 12; ++change) {
            const std::size_t at = below(html.size());
            // Removes at most four characters and never past the end, then inserts zero to three
            // copies of this change's letter.
            const std::size_t removed = below(std::min<std::size_t>(4, html.size() - at));
            html.replace(at, removed, std::string(below(3), static_cast<char>('a' + change)));
            // An unchanged page is skipped, since commit and amend both refuse a page equal to the
            // current one.
            if (html == pages.back())
                continue;
            // Only a page after the first can be amended; pages mirrors the history whole, one
            // entry per step.
            const bool joins = below(1) == 1 && pages.size() > 1;
            if (joins) {
                ASSERT_TRUE(history.amend(page(html)));
                pages.back() = html;
            } else {
                ASSERT_TRUE(history.commit(page(html)));
                pages.push_back(html);
            }
        }
        for (std::size_t i = pages.size() - 1; i-- > 0;)
            ASSERT_EQ(history.undo().html, pages[i]) << "round " << round;
        ASSERT_FALSE(history.can_undo());
        for (std::size_t i = 1; i < pages.size(); ++i)
            ASSERT_EQ(history.redo().html, pages[i]) << "round " << round;
    }
}

TEST(UndoHistory, TheSamePageIsNoStep)
{
    UndoHistory history;
    history.record(page("a"));
    // commit and amend both return false for a page equal to the current one and add no step.
    EXPECT_FALSE(history.commit(page("a")));
    EXPECT_TRUE(history.commit(page("ab")));
    EXPECT_FALSE(history.amend(page("ab")));
    EXPECT_EQ(history.undo().html, "a");
    EXPECT_FALSE(history.can_undo());
}

TEST(UndoHistory, KeepsItsDepthAndClears)
{
    UndoHistory history;
    history.record(page("0"));
    // Ten commits past the depth: the history then keeps k_depth pages, "11" through the last,
    // giving k_depth - 1 undo steps.
    for (std::size_t i = 1; i <= UndoHistory::k_depth + 10; ++i)
        history.commit(page(std::to_string(i)));
    std::size_t steps = 0;
    std::string oldest;
    while (history.can_undo()) {
        oldest = history.undo().html;
        ++steps;
    }
    EXPECT_EQ(steps, UndoHistory::k_depth - 1);
    EXPECT_EQ(oldest, std::to_string(11));
    history.clear();
    EXPECT_FALSE(history.can_undo());
    // After clear, stands_at is true even for a page never recorded.
    EXPECT_TRUE(history.stands_at("anything"));
}

}  // namespace
}  // namespace platform::dhtml::editing
