/*
 * Fills a GetVersionExA-style record from the TESSARY_WINDOWS_VERSION setting, or from the
 * built-in default when it is unset. get_version_ex checks the caller's size field and hands the
 * chosen text to parse_version. parse_version splits that text at its first blank into the four
 * numbers and the service-pack text, and read_field consumes one number at a time from a view they
 * share. The caller's record is written only once every step has succeeded.
 */
#include "platform/system/VersionRecord.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace platform::system {

namespace {

constexpr std::string_view default_version = "5.1.2600.2 Service Pack 3";

// A decimal number up to the next point (or the end), as a 32-bit field holds it.
std::optional<std::int32_t> read_field(std::string_view& text, bool last)
{
    // A field before the last ends at the next point; the last field takes the whole rest, so
    // "5.1.2600.2.7" fails because "2.7" is not all digits.
    std::size_t end = last ? text.size() : text.find('.');
    // No point where one is due ("5.1") or an empty field ("5..1") fails the parse.
    if (end == std::string_view::npos || end == 0)
        return std::nullopt;
    std::string_view digits = text.substr(0, end);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Read as unsigned so that values up to 4294967295 are accepted; from_chars reports 4294967296
    // as out of range, which fails.
    std::uint32_t value = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || ptr != digits.data() + digits.size())
        return std::nullopt;
    // Drops the field and, for the fields before the last, the point after it; after the last
    // field the view is empty.
    text.remove_prefix(last ? end : end + 1);
    // The cast wraps large values, so 4294967295 is read back as -1.
    return static_cast<std::int32_t>(value);
}

std::optional<VersionRecord> parse_version(std::string_view setting)
{
    // Only the first blank splits the text: in "6.1.7601.2 Service Pack 1" the later blanks stay
    // in the service-pack text, and with no blank that text is empty.
    std::size_t blank = setting.find(' ');
    std::string_view numbers = setting.substr(0, blank);
    std::string_view service_pack = blank == std::string_view::npos ? std::string_view() : setting.substr(blank + 1);

    VersionRecord record;
    std::int32_t* fields[]
        = { &record.major_version, &record.minor_version, &record.build_number, &record.platform_id };
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        auto value = read_field(numbers, i + 1 == std::size(fields));
        if (!value)
            return std::nullopt;
        *fields[i] = *value;
    }
    // At most 127 characters are copied, so the last byte keeps its zero and the text stays
    // terminated; longer text is cut.
    std::size_t length = std::min(service_pack.size(), record.service_pack.size() - 1);
    std::copy_n(service_pack.data(), length, record.service_pack.data());
    return record;
}

}  // namespace

bool get_version_ex(VersionRecord& record)
{
    if (record.size != version_record_size)
        return false;
    const char* setting = std::getenv("TESSARY_WINDOWS_VERSION");
    std::optional<VersionRecord> version = parse_version(setting ? std::string_view(setting) : default_version);
    if (!version)
        return false;
    // The parsed record's size is 0; the caller's size is kept so that the record still says 148.
    version->size = record.size;
    record = *version;
    return true;
}

}  // namespace platform::system
