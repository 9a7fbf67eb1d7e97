/*
 * Checks is_css_colour: it takes hex with three, four, six or eight digits, colour and system
 * keywords in any case, and rgb, rgba, hsl and hsla in comma and slash forms. It refuses hex
 * without '#', other digit counts, units where plain numbers belong and a leading space.
 */
#include "platform/dhtml/style/CssColour.h"

#include <gtest/gtest.h>

using namespace platform::dhtml;

TEST(CssColour, AcceptsColours)
{
    for (const char* text :
        { "#FF0000", "#ff8000", "#abc", "#abcd", "#11223344", "red", "RED", "RebeccaPurple", "lightgoldenrodyellow",
            "transparent", "currentColor", "ButtonFace", "WindowText", "rgb(255, 0, 0)", "RGB(100%,0%,0%)",
            "rgba(1, 2, 3, 0.5)", "rgb(1 2 3 / 50%)", "hsl(120, 100%, 50%)", "hsla(120deg, 100%, 50%, .3)" })
        EXPECT_TRUE(is_css_colour(text)) << text;
}

TEST(CssColour, RefusesWhatIsNoColour)
{
    for (const char* text : { "", "#", "#GG0000", "#12345", "#1234567", "FF0000", "notacolour", "red blue", "12",
             "rgb(1, 2)", "rgb(1, 2, 3, 4, 5)", "rgb(a, b, c)", "rgb(1px, 2, 3)", "hsl(1%, 2%, 3%)", "rgb(1, 2, 3",
             "url(x.gif)", " red" })
        EXPECT_FALSE(is_css_colour(text)) << text;
}
