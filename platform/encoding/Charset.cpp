#include "platform/encoding/Charset.h"

#include "platform/error/Error.h"
#include "platform/text/Utf8.h"

#include <cerrno>
#include <iconv.h>
#include <optional>

namespace platform::encoding {

namespace {

const iconv_t k_no_conversion = reinterpret_cast<iconv_t>(-1);
constexpr std::size_t k_failed = static_cast<std::size_t>(-1);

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
    // for the start of the rest and gives how many bytes of it that took (one at
    // least). The result ends in the initial shift state.
    template<class Stuck>
    std::string run(std::string_view input, Stuck&& stuck)
    {
        std::string out(input.size() + input.size() / 2 + 16, '\0');
        std::size_t written = 0;
        char* in = const_cast<char*>(input.data());
        std::size_t in_left = input.size();
        bool flushing = false;
        for (;;) {
            char* out_at = out.data() + written;
            std::size_t out_left = out.size() - written;
            std::size_t result = flushing ? iconv(m_descriptor, nullptr, nullptr, &out_at, &out_left)
                                          : iconv(m_descriptor, &in, &in_left, &out_at, &out_left);
            int error = errno;
            written = out.size() - out_left;
            if (result != k_failed) {
                if (flushing)
                    break;
                flushing = true;
            } else if (error == E2BIG) {
                out.resize(out.size() * 2);
            } else {
                // The stand-in goes out in the initial shift state.
                out.resize(written);
                out += run({}, stuck);
                std::size_t used = stuck(std::string_view(in, in_left), out);
                in += used;
                in_left -= used;
                written = out.size();
                out.resize(written + in_left + in_left / 2 + 16);
            }
        }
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

std::string decode(std::string_view bytes, std::string_view charset)
{
    Conversion conversion("UTF-8", charset);
    std::optional<Conversion> windows_1252;
    return conversion.run(bytes, [&](std::string_view rest, std::string& out) {
        if (!windows_1252)
            windows_1252.emplace("UTF-8", "CP1252");
        unsigned char byte = static_cast<unsigned char>(rest.front());
        if (std::optional<std::string> character = windows_1252->whole(rest.substr(0, 1)))
            out += *character;
        else
            text::append_utf8(out, byte);
        return std::size_t { 1 };
    });
}

std::string encode(std::string_view text, std::string_view charset, const Unencodable& unencodable)
{
    Conversion conversion(charset, "UTF-8");
    return conversion.run(text, [&](std::string_view rest, std::string& out) {
        std::size_t length = 0;
        char32_t character = text::decode_at(rest, length);
        bool control = character >= 0x80 && character <= 0x9F;
        std::string byte(1, static_cast<char>(character));
        if (control && decode(byte, charset) == rest.substr(0, length))
            out += byte;
        else
            out += unencodable(character);
        return length;
    });
}

} // namespace platform::encoding
