#include "platform/encoding/Charset.h"

#include "platform/error/Error.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <iconv.h>
#include <optional>

namespace platform::encoding {

namespace {

const iconv_t k_no_conversion = reinterpret_cast<iconv_t>(-1);
constexpr std::size_t k_failed = static_cast<std::size_t>(-1);
// The bytes given to iconv at a time.
constexpr std::size_t k_piece = 256;

// One iconv conversion from one character set to another.
class Conversion {
public:
    Conversion(std::string_view to, std::string_view from)
        : m_descriptor(iconv_open(std::string(to).c_str(), std::string(from).c_str()))
    {
        if (m_descriptor == k_no_conversion)
            throw Error(error_number::invalid_call, "iconv",
                "Unknown character set: " + std::string(to == "UTF-8" ? from : to));
    }
    ~Conversion() { iconv_close(m_descriptor); }
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    // Converts input. Where a sequence does not convert, stuck appends what stands
    // for the start of the rest to its string and gives how many bytes of the
    // rest that took (one at least). The result ends in the initial shift state.
    template<class Stuck>
    std::string run(std::string_view input, Stuck&& stuck)
    {
        std::string out(input.size() + input.size() / 2 + 16, '\0');
        std::size_t written = 0;
        auto room = [&](std::size_t bytes) {
            if (out.size() - written < bytes)
                out.resize(std::max(out.size() * 2, written + bytes));
        };
        // Converts what in holds (or returns to the initial shift state when in
        // is null) until done (0) or stuck (the error).
        auto convert = [&](char** in, std::size_t* in_left) {
            for (;;) {
                char* out_at = out.data() + written;
                std::size_t out_left = out.size() - written;
                std::size_t result = iconv(m_descriptor, in, in_left, &out_at, &out_left);
                int error = errno;
                written = out.size() - out_left;
                if (result != k_failed)
                    return 0;
                if (error != E2BIG)
                    return error;
                room(out.size());
            }
        };
        // The input goes in small pieces: where a conversion takes several steps,
        // the C library converts its piece again to find where a sequence failed,
        // so a failure costs in proportion to the piece.
        char* in = const_cast<char*>(input.data());
        const char* const end = input.data() + input.size();
        while (in != end) {
            std::size_t piece = std::min<std::size_t>(end - in, k_piece);
            std::size_t in_left = piece;
            int error = convert(&in, &in_left);
            if (error == 0 || (error == EINVAL && in + in_left != end))
                continue;
            // The stand-in goes out in the initial shift state.
            convert(nullptr, nullptr);
            std::string stand_in;
            in += stuck(std::string_view(in, end - in), stand_in);
            room(stand_in.size());
            out.replace(written, stand_in.size(), stand_in);
            written += stand_in.size();
        }
        convert(nullptr, nullptr);
        out.resize(written);
        return out;
    }

    // The whole input converted, or nothing when some sequence does not convert.
    std::optional<std::string> whole(std::string_view input)
    {
        bool converted = true;
        std::string out = run(input, [&](std::string_view rest, std::string&) {
            converted = false;
            return rest.size();
        });
        if (!converted)
            return std::nullopt;
        return out;
    }

private:
    iconv_t m_descriptor;
};

} // namespace

bool is_known_charset(std::string_view charset)
{
    std::string name(charset);
    for (auto [to, from] : { std::pair { "UTF-8", name.c_str() }, std::pair { name.c_str(), "UTF-8" } }) {
        iconv_t descriptor = iconv_open(to, from);
        if (descriptor == k_no_conversion)
            return false;
        iconv_close(descriptor);
    }
    return true;
}

namespace {

// A byte that starts no valid sequence, read as Windows-1252; one that
// Windows-1252 leaves unassigned as the C1 control of its value.
class StrayBytes {
public:
    const std::string& reading(unsigned char byte)
    {
        std::string& reading = m_readings[byte];
        if (reading.empty()) {
            if (!m_windows_1252)
                m_windows_1252.emplace("UTF-8", "CP1252");
            if (std::optional<std::string> character = m_windows_1252->whole(std::string_view(reinterpret_cast<const char*>(&byte), 1)))
                reading = *character;
            else
                text::append_utf8(reading, byte);
        }
        return reading;
    }

private:
    std::optional<Conversion> m_windows_1252;
    std::array<std::string, 256> m_readings;
};

} // namespace

std::string decode(std::string_view bytes, std::string_view charset)
{
    Conversion conversion("UTF-8", charset);
    StrayBytes stray;
    return conversion.run(bytes, [&](std::string_view rest, std::string& stand_in) {
        stand_in = stray.reading(static_cast<unsigned char>(rest.front()));
        return std::size_t { 1 };
    });
}

std::string decode_utf8(std::string_view bytes)
{
    // Read here rather than by the C library, whose reader takes sequences
    // beyond U+10FFFF as characters.
    if (text::is_valid_utf8(bytes))
        return std::string(bytes);
    StrayBytes stray;
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (std::size_t pos = 0; pos < bytes.size();) {
        std::size_t start = pos;
        char32_t character = text::decode_at(bytes, pos);
        // decode_at reads a byte that starts no valid sequence as U+FFFD, one byte long.
        if (character == 0xFFFD && pos - start == 1)
            out += stray.reading(static_cast<unsigned char>(bytes[start]));
        else
            out.append(bytes.substr(start, pos - start));
    }
    return out;
}

std::string encode(std::string_view text, std::string_view charset, const Unencodable& unencodable)
{
    Conversion conversion(charset, "UTF-8");
    // For each C1 control, once asked: whether charset leaves its byte unassigned.
    std::array<std::optional<bool>, 32> unassigned;
    return conversion.run(text, [&](std::string_view rest, std::string& stand_in) {
        std::size_t length = 0;
        char32_t character = text::decode_at(rest, length);
        std::string byte(1, static_cast<char>(character));
        if (character >= 0x80 && character <= 0x9F) {
            std::optional<bool>& own_byte = unassigned[character - 0x80];
            if (!own_byte)
                own_byte = decode(byte, charset) == rest.substr(0, length);
            if (*own_byte) {
                stand_in = byte;
                return length;
            }
        }
        stand_in = unencodable(character);
        return length;
    });
}

} // namespace platform::encoding
