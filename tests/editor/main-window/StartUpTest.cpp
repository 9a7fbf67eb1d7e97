/*
 * Checks what the main window does as the editor starts: it loads a document named on the command
 * line into the caption and code view, removes the registration leftovers in the ext folder, fills
 * the font list, lays out the toolbars and builds the menus from their tables. Most tests write
 * files under the temporary root, where the C: drive maps to its c folder, call start() with an
 * optional command line, and then read the window's controls. The splash test builds its own
 * Application on a headless backend instead and moves that backend's clock by hand to see each
 * step.
 */
#include "EditorFixture.h"
#include "editor/main-window/MenuTable.h"
#include "editor/main-window/ToolbarTable.h"
#include "platform/forms/Services.h"

#include <set>

namespace editor::testing {
namespace {

constexpr std::string_view k_page = "<html><head><title>T</title></head><body><p>Hello</p></body></html>";

class StartUp : public EditorTest { };

// A command line as the program receives it, and what the main window shows once loading is done.
struct CommandLineCase {
    std::string command_line;
    std::string loaded_path; // the current file afterwards
    std::string caption;
    std::string code_view;
};

std::ostream& operator<<(std::ostream& out, const CommandLineCase& test)
{
    return out << test.command_line;
}

class CommandLine : public StartUp, public ::testing::WithParamInterface<CommandLineCase> { };

TEST_P(CommandLine, LoadsTheNamedDocument)
{
    // Both pages exist in every case, so the command line alone decides which one gets loaded.
    write_native(native("C:\\site\\index.html"), k_page);
    write_native(native("C:\\my site\\page.htm"), k_page);
    start(GetParam().command_line);
    EXPECT_EQ(main().c.FileName(), GetParam().loaded_path);
    EXPECT_EQ(main().Caption(), GetParam().caption);
    EXPECT_EQ(main().Text4.Text(), GetParam().code_view);
}

// The cases are named by their index, because command lines hold characters that GoogleTest does
// not allow in test names.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLine,
    ::testing::Values(CommandLineCase { "", "", "Brenix HTML Editor", "" },
        CommandLineCase {
            "C:\\site\\index.html", "C:\\site\\index.html", "index.html - Brenix HTML Editor", "<p>Hello</p>" },
        CommandLineCase {
            "\"C:\\my site\\page.htm\"", "C:\\my site\\page.htm", "page.htm - Brenix HTML Editor", "<p>Hello</p>" },
        // Starting with a double quote, the last character goes whatever it is.
        CommandLineCase {
            "\"C:\\site\\index.htmlX", "C:\\site\\index.html", "index.html - Brenix HTML Editor", "<p>Hello</p>" },
        // A document that cannot be loaded: the current file is set all the same.
        CommandLineCase { "C:\\site\\missing.html", "C:\\site\\missing.html", "Brenix HTML Editor", "<P>&nbsp;</P>" }),
    [](const auto& info) { return std::to_string(info.index); });

// The ext folder holds only the two known files here, so the folder itself goes, while its parent
// stays.
TEST_F(StartUp, RemovesTheRegistrationToolsLeftovers)
{
    write_native(native("C:\\Calyra\\ext\\regmod.reg"), "x");
    write_native(native("C:\\Calyra\\ext\\regrunner.bat"), "x");
    start();
    EXPECT_FALSE(std::filesystem::exists(m_root.path() / "c" / "Calyra" / "ext"));
    EXPECT_TRUE(std::filesystem::is_directory(m_root.path() / "c" / "Calyra"));
}

// With another file in it, the ext folder is kept: only the known file is deleted.
TEST_F(StartUp, KeepsAnExtFolderThatHoldsOtherFiles)
{
    write_native(native("C:\\Calyra\\ext\\regmod.reg"), "x");
    write_native(native("C:\\Calyra\\ext\\other.txt"), "x");
    start();
    EXPECT_FALSE(std::filesystem::exists(m_root.path() / "c" / "Calyra" / "ext" / "regmod.reg"));
    EXPECT_TRUE(std::filesystem::exists(m_root.path() / "c" / "Calyra" / "ext" / "other.txt"));
}

TEST_F(StartUp, ListsEveryScreenFontButTheFirst)
{
    start();
    std::vector<std::string> fonts = platform::forms::screen_fonts();
    // The combo holds one entry fewer than the screen fonts and in the same order, skipping the
    // first font.
    ASSERT_EQ(main().Combo3.ListCount(), static_cast<int>(fonts.size()) - 1);
    for (int index = 0; index < main().Combo3.ListCount(); ++index)
        EXPECT_EQ(main().Combo3.List(index), fonts[static_cast<std::size_t>(index) + 1]);
    EXPECT_EQ(main().Combo3.Text(), "Times New Roman");
    EXPECT_EQ(main().Combo4.Text(), "Size 3");
    EXPECT_EQ(main().Text5.Top(), 129);
}

TEST_F(StartUp, SplashShowsTheMainWindowAtTheThirdTickAndClosesAtTheTenth)
{
    auto backend = std::make_unique<platform::forms::HeadlessBackend>();
    // The backend is moved into the Application, so a reference to it is taken first in order to
    // drive its clock afterwards.
    platform::forms::HeadlessBackend& clock = *backend;
    platform::forms::Application app(
        "Brenix HTML Editor", "", platform::forms::OnRuntimeError::keep_running, std::move(backend));
    app.dispatch([] { platform::forms::form<Form3>().show(); });
    Form3& splash = platform::forms::form<Form3>();
    // The clock is moved to 100, 150, 300, 400 and 500; with a tick of 50, the third tick is at
    // 150, where the main window shows and owns the splash, and the tenth is at 500, where the
    // splash is unloaded.
    clock.advance(100);
    EXPECT_EQ(splash.Label1.Caption(), "Loading Application item(s)..");
    EXPECT_FALSE(platform::forms::form<Form1>().loaded());
    clock.advance(50);
    EXPECT_EQ(splash.Label1.Caption(), "Executing Application...");
    EXPECT_TRUE(platform::forms::form<Form1>().Visible());
    EXPECT_EQ(splash.owner(), &platform::forms::form<Form1>());
    clock.advance(150);
    EXPECT_EQ(splash.Label1.Caption(), "Proccesing Code Engine...");
    clock.advance(100);
    EXPECT_EQ(splash.Label1.Caption(), "Please wait...");
    clock.advance(100);
    EXPECT_FALSE(splash.loaded());
}

TEST_F(StartUp, LaysOutTheWindowAndItsToolbars)
{
    start();
    // The design view's height and the code view's top both follow from the splitter's top, so a
    // change to that top moves all three of these expectations.
    EXPECT_EQ(main().Image1.Top(), 8970 - 3000);
    EXPECT_EQ(main().DHTMLEdit1.Height(), 8970 - 3000 - 2174);
    EXPECT_EQ(main().Text4.Top(), 8970 - 3000 + 135);
    EXPECT_EQ(main().Text4.Height(), 3000 - 1080);
    std::set<std::string> pictures;
    for (const ToolbarButton& entry : toolbar_table()) {
        CommandButton& b = main().button(entry.name);
        EXPECT_EQ(b.Left(), entry.left) << entry.name;
        EXPECT_EQ(b.Top(), 40) << entry.name;
        EXPECT_EQ(b.ToolTipText(), entry.tooltip) << entry.name;
        // A graphical button: a picture of its own and no text.
        EXPECT_EQ(b.Style(), 1) << entry.name;
        EXPECT_EQ(b.Caption(), "") << entry.name;
        // insert returns false on a duplicate, so every button must have a picture that no other
        // button shares; the check after the loop also rules out an empty picture.
        EXPECT_TRUE(pictures.insert(b.Picture()).second) << entry.name << " shares " << b.Picture();
    }
    EXPECT_FALSE(pictures.contains(""));
    // Bands are numbered from 1 here, since the fourth of four bands is read: the second starts a
    // new row and the fourth does not.
    EXPECT_EQ(main().CoolBar1.band_count(), 4);
    EXPECT_TRUE(main().CoolBar1.Bands(2).NewRow);
    EXPECT_FALSE(main().CoolBar1.Bands(4).NewRow);
}

TEST_F(StartUp, BuildsTheWholeMenuBar)
{
    start();
    int top_menus = 0;
    for (const MenuEntry& entry : menu_table()) {
        Menu& item = main().menu_item(entry.name);
        EXPECT_EQ(item.Caption(), entry.caption);
        // An item with no shortcut has to match an empty shortcut text in the table.
        EXPECT_EQ(item.Shortcut() ? platform::forms::key_text(*item.Shortcut()) : "", entry.shortcut) << entry.name;
        // Level 0 marks a top-level menu; the bar is expected to have eight of them.
        top_menus += entry.level == 0;
    }
    EXPECT_EQ(top_menus, 8);
    // Checks that one item hangs under another item rather than on the bar.
    EXPECT_EQ(main().menu_item("tretet").parent(), &main().menu_item("trfy56"));
    EXPECT_EQ(main().menu_item("dgh5").Caption(), "Address        <Address>");
}

} // namespace
} // namespace editor::testing
