/*
 * Tests document_command, which builds the command that opens a document from its file name's
 * extension. Types named in the registry's class keys use their open command. Unregistered .txt
 * and .msi files fall back to the system's own handlers, and other types get none. The fixture's
 * temporary root exists for the length of each test.
 */
#include "platform/shell/DocumentHandler.h"

#include "platform/registry/RegistryStore.h"
#include "tests/platform/shell/TestRoot.h"

#include <gtest/gtest.h>

namespace platform::shell {
namespace {

class DocumentHandler : public ::testing::Test {
protected:
    tessary_testing::TemporaryRoot m_root;
};

TEST_F(DocumentHandler, TheSystemsOwnHandlersServeUnregisteredTypes)
{
    // The document is quoted after the handler, and msiexec gets /i. Only the file name's last dot
    // counts, so a dot in a folder name gives no extension.
    EXPECT_EQ(document_command("C:\\doc\\readme.txt"), "notepad.exe \"C:\\doc\\readme.txt\"");
    EXPECT_EQ(document_command("plugin\\DhtmlEd.MSI"), "msiexec.exe /i \"plugin\\DhtmlEd.MSI\"");
    for (std::string_view document : { "page.html", "noextension", "C:\\dir.x\\file", "archive.zip" })
        EXPECT_EQ(document_command(document), std::nullopt) << document;
}

TEST_F(DocumentHandler, TheRegistryNamesTheHandlerOfATypeWithItsOpenCommand)
{
    // .html names a document type whose open command holds %l, and the document path replaces it.
    // write.exe has no placeholder, so the quoted path is appended. A registered .txt wins over
    // notepad, and Index.HTML shows the extension matches without regard to case.
    registry::update_registry([](registry::Registry& classes) {
        classes.set_value("HKCR\\.html", "", registry::RegistryValue::text("Tessary.Document"));
        classes.set_value("HKCR\\Tessary.Document\\shell\\open\\command", "",
            registry::RegistryValue::text("\"C:\\Program files\\Brenix HTML Editor\\Tessary.exe\" \"%l\""));
        classes.set_value("HKCR\\.txt", "", registry::RegistryValue::text("txtfile"));
        classes.set_value("HKCR\\txtfile\\shell\\open\\command", "", registry::RegistryValue::text("write.exe"));
        classes.set_value("HKCR\\.calyra", "", registry::RegistryValue::text("Tessary.Project"));
    });
    EXPECT_EQ(document_command("C:\\My pages\\Index.HTML"),
        "\"C:\\Program files\\Brenix HTML Editor\\Tessary.exe\" \"C:\\My pages\\Index.HTML\"");
    EXPECT_EQ(document_command("a.txt"), "write.exe \"a.txt\"");
    // A type whose document type has no open command has no handler.
    EXPECT_EQ(document_command("site.calyra"), std::nullopt);
}

} // namespace
} // namespace platform::shell
