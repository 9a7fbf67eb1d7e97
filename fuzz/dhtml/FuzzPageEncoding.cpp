// Reading any bytes as a page gives UTF-8 text; a page read as UTF-8 (valid) or as
// Windows-1252 is written back as the same bytes.
#include "platform/dhtml/PageEncoding.h"
#include "platform/text/Utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace platform::dhtml;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    DecodedPage page = decode_page(bytes);
    if (!platform::text::is_valid_utf8(page.text))
        std::abort();
    std::string written = encode_page(page.text, page.encoding);
    const bool whole_utf8 = page.encoding.charset == "UTF-8" && platform::text::is_valid_utf8(bytes);
    if ((whole_utf8 || page.encoding.charset == "CP1252") && written != bytes)
        std::abort();
    return 0;
}
