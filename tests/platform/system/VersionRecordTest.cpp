/*
 * Tests get_version_ex, which fills a VersionRecord from the TESSARY_WINDOWS_VERSION setting. The
 * setting holds four point-separated numbers, major, minor, build and platform, then optionally
 * one blank and the service pack text. With no setting the record reports 5.1 build 2600 with
 * Service Pack 3. The caller must set size to version_record_size first. A refused call returns
 * false and leaves the record's fields as they were.
 */
#include "platform/system/VersionRecord.h"

#include "tests/platform/system/SystemFixture.h"

#include <string>

using platform::system::get_version_ex;
using platform::system::version_record_size;
using platform::system::VersionRecord;

namespace {

// Builds a record the way a caller must before the call: size set to version_record_size, and the
// other fields as the default constructor leaves them.
VersionRecord asked_record()
{
    VersionRecord record;
    record.size = version_record_size;
    return record;
}

using VersionRecordTest = SystemFixture;

}  // namespace

TEST_F(VersionRecordTest, UnsetSettingReportsWindowsXp)
{
    // SystemFixture::SetUp has unset the setting, so the default values apply.
    VersionRecord record = asked_record();
    ASSERT_TRUE(get_version_ex(record));
    EXPECT_EQ(record.size, version_record_size);
    EXPECT_EQ(record.major_version, 5);
    EXPECT_EQ(record.minor_version, 1);
    EXPECT_EQ(record.build_number, 2600);
    EXPECT_EQ(record.platform_id, platform::system::platform_id::win32_nt);
    EXPECT_STREQ(record.service_pack.data(), "Service Pack 3");
}

TEST_F(VersionRecordTest, SettingGivesTheFields)
{
    struct Case {
        const char* setting;
        std::int32_t major, minor, build, platform;
        const char* service_pack;
    };
    // Numbers are read as unsigned 32-bit values and stored as signed, so 4294967295 becomes -1
    // and 2147483648 becomes -2147483648. Leading zeros are accepted. Only the first blank
    // separates the service pack, so two blanks before A leave " A".
    const Case cases[] = {
        { "6.1.7601.2 Service Pack 1", 6, 1, 7601, 2, "Service Pack 1" },
        { "10.0.19045.2", 10, 0, 19045, 2, "" },
        { "4.10.67766222.1  A", 4, 10, 67766222, 1, " A" },
        { "4.0.950.1", 4, 0, 950, 1, "" },
        { "3.10.0.0", 3, 10, 0, 0, "" },
        { "4294967295.0.2147483648.2", -1, 0, -2147483647 - 1, 2, "" },
        { "007.01.0.3", 7, 1, 0, 3, "" },
    };
    for (const Case& c : cases) {
        setenv("TESSARY_WINDOWS_VERSION", c.setting, 1);
        VersionRecord record = asked_record();
        ASSERT_TRUE(get_version_ex(record)) << c.setting;
        EXPECT_EQ(record.major_version, c.major) << c.setting;
        EXPECT_EQ(record.minor_version, c.minor) << c.setting;
        EXPECT_EQ(record.build_number, c.build) << c.setting;
        EXPECT_EQ(record.platform_id, c.platform) << c.setting;
        EXPECT_STREQ(record.service_pack.data(), c.service_pack) << c.setting;
    }
}

TEST_F(VersionRecordTest, MalformedSettingFailsAndLeavesTheRecord)
{
    // Refused settings include three or five numbers, letters, an empty number, a sign,
    // 4294967296, a trailing x, a leading blank and a tab in place of the blank.
    for (const char* setting : { "", "5.1", "5.1.2600", "5.1.2600.2.1", "a.b.c.d", "5..2600.2", "-1.0.0.2",
             "+5.1.2600.2", "4294967296.0.0.2", "5.1.2600.2x", " 5.1.2600.2", "5.1.2600.2\tSP" }) {
        setenv("TESSARY_WINDOWS_VERSION", setting, 1);
        VersionRecord record = asked_record();
        EXPECT_FALSE(get_version_ex(record)) << '"' << setting << '"';
        EXPECT_EQ(record.size, version_record_size);
        EXPECT_EQ(record.major_version, 0) << setting;
        EXPECT_EQ(record.build_number, 0) << setting;
    }
}

TEST_F(VersionRecordTest, RecordOfAnotherSizeIsRefused)
{
    // Any size other than version_record_size is refused before the fields are touched.
    for (std::uint32_t size : { 0u, 147u, 149u, 156u }) {
        VersionRecord record;
        record.size = size;
        EXPECT_FALSE(get_version_ex(record)) << size;
        EXPECT_EQ(record.major_version, 0);
    }
}

TEST_F(VersionRecordTest, LongServicePackTextIsCutToTheField)
{
    std::string text(300, 'S');
    setenv("TESSARY_WINDOWS_VERSION", ("5.1.2600.2 " + text).c_str(), 1);
    VersionRecord record = asked_record();
    ASSERT_TRUE(get_version_ex(record));
    // The 300 characters come back cut to 127 and still null-terminated, since data() is read as a
    // C string here.
    EXPECT_EQ(std::string(record.service_pack.data()), std::string(127, 'S'));
}
