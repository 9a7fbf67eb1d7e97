// The programs' pictures as their resource files list them: each is an SVG that
// Qt's SVG module draws, at the size the window that shows it gives.

#include <QFile>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace art_test {
namespace {

struct Entry {
    std::string name; // the picture's name in the program
    std::string file; // under art/
};

std::vector<Entry> entries_of(const std::string& program)
{
    QFile file(QString::fromStdString(std::string(TESSARY_SOURCE_DIR) + "/art/" + program + ".qrc"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << program;
    std::vector<Entry> entries;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QStringLiteral("file")) {
            std::string alias = reader.attributes().value("alias").toString().toStdString();
            std::string path = reader.readElementText().toStdString();
            entries.push_back({ alias.substr(0, alias.size() - 4), path });
        }
    }
    EXPECT_FALSE(reader.hasError()) << program << ": " << reader.errorString().toStdString();
    return entries;
}

// Sizes in pixels (15 twips a pixel): the windows' picture boxes, setup's
// bitmaps, a window's icon (32) and a toolbar picture (22).
QSize size_of(const std::string& program, const std::string& name)
{
    static const std::map<std::string, QSize> named {
        { "icon", { 32, 32 } },
        { "logo", { 32, 32 } },
        { "splash", { 852, 315 } },   // 12780 x 4725
        { "banner", { 600, 120 } },   // 9000 x 1800
        { "developer", { 258, 240 } }, // 3870 x 3600
    };
    if (auto found = named.find(name); found != named.end())
        return found->second;
    if (program == "setup" && name != "104")
        return { 850, 314 };
    if (program == "setup" || program == "uninstall")
        return { 600, 120 };
    return { 22, 22 };
}

class Pictures : public ::testing::TestWithParam<std::string> { };

TEST_P(Pictures, EachIsDrawnAtItsSize)
{
    std::vector<Entry> entries = entries_of(GetParam());
    bool has_icon = false;
    for (const Entry& entry : entries) {
        QSvgRenderer drawing(QString::fromStdString(std::string(TESSARY_SOURCE_DIR) + "/art/" + entry.file));
        EXPECT_TRUE(drawing.isValid()) << entry.file;
        EXPECT_EQ(drawing.defaultSize(), size_of(GetParam(), entry.name)) << GetParam() << " " << entry.name;
        has_icon = has_icon || entry.name == "icon";
    }
    EXPECT_TRUE(has_icon) << GetParam() << " has no window icon";
}

INSTANTIATE_TEST_SUITE_P(Programs, Pictures,
    ::testing::Values("editor", "setup", "uninstall", "file-types", "loader", "ostrevan"),
    [](const auto& info) {
        std::string name = info.param;
        std::erase(name, '-');
        return name;
    });

} // namespace
} // namespace art_test
