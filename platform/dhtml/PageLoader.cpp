/*
 * Turns an address into decoded page text. Web addresses are fetched with libcurl under a size
 * cap, a timeout and http(s)-only redirects, then decoded with the charset from the server's
 * Content-Type. file: addresses and paths are read from disk, and any other scheme is refused with
 * a thrown Error.
 */
#include "platform/dhtml/PageLoader.h"

#include "platform/dhtml/Tokenizer.h"
#include "platform/error/Error.h"
#include "platform/files/FileContent.h"
#include "platform/text/AsciiCase.h"
#include "platform/text/HexDigit.h"

#include <curl/curl.h>

#include <memory>

namespace platform::dhtml {

namespace {

// The largest web page taken: far more than a person edits, and a page takes
// several times its size in memory once it is read.
constexpr std::size_t k_largest_download = 64u << 20;
constexpr std::string_view k_too_large = "The page is larger than 64 MB; the editor opens pages up to that size.";
constexpr std::string_view k_other_scheme
    = "The editor opens http:// and https:// addresses, file:// addresses and file paths only.";

std::string percent_decoded(std::string_view s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Only "%" followed by two hex digits is decoded, so "a%20b" gives "a b" while "%2" or
        // "%zz" stays as written.
        if (s[i] == '%' && i + 2 < s.size() && text::is_hex_digit(s[i + 1]) && text::is_hex_digit(s[i + 2])) {
            out.push_back(static_cast<char>(text::hex_digit_value(s[i + 1]) * 16 + text::hex_digit_value(s[i + 2])));
            i += 2;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

bool has_prefix(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && text::equal_ignoring_ascii_case(s.substr(0, prefix.size()), prefix);
}

struct Download {
    std::string bytes;
    bool too_large = false;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* download = static_cast<Download*>(user);
    std::size_t length = size * count;
    // The check runs before appending, so the kept bytes never exceed the cap. Returning 0 makes
    // libcurl abort the transfer, and too_large lets the caller report the size rather than a
    // write error.
    if (download->bytes.size() + length > k_largest_download) {
        download->too_large = true;
        return 0;
    }
    download->bytes.append(data, length);
    return length;
}

[[noreturn]] void fail(std::string_view why)
{
    throw Error(error_number::file_not_found, "DHTMLEdit", std::string(why));
}

// Whether address starts with a scheme ("ftp://", "javascript:", "data:"): a
// letter, more letters, digits, "+", "-" or ".", and a colon. A drive letter's
// colon ("C:\") makes no scheme.
bool has_scheme(std::string_view address)
{
    std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon < 2 || !is_ascii_alpha(address[0]))
        return false;
    for (char c : address.substr(0, colon)) {
        if (!is_ascii_alpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

// The page's bytes and the charset its server named.
struct WebPage {
    std::string bytes;
    std::string charset;
};

WebPage download(std::string_view address, std::chrono::milliseconds wait)
{
    // libcurl's global setup runs once per process and its result is kept, so a failed setup fails
    // every later download.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK)
        fail(curl_easy_strerror(initialised));
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        fail("no connection could be made");
    std::string url(address);
    Download result;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    // Only http and https are allowed, both for the first request and for each redirect.
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(wait.count()));
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    // An HTTP error status such as 404 fails the transfer instead of returning the error page as
    // the document.
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    // Refuses early when the server announces a larger size; collect enforces the cap when it does
    // not.
    curl_easy_setopt(curl.get(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(k_largest_download));
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &result);
    CURLcode code = curl_easy_perform(curl.get());
    if (result.too_large || code == CURLE_FILESIZE_EXCEEDED)
        fail(k_too_large);
    if (code != CURLE_OK)
        fail(curl_easy_strerror(code));
    const char* content_type = nullptr;
    curl_easy_getinfo(curl.get(), CURLINFO_CONTENT_TYPE, &content_type);
    // The Content-Type string belongs to the handle, which is freed on return, so its charset is
    // copied out first; no header means no charset.
    return { std::move(result.bytes), content_type ? charset_parameter(content_type) : std::string() };
}

}  // namespace

bool is_web_address(std::string_view address)
{
    return has_prefix(address, "http://") || has_prefix(address, "https://");
}

std::string file_path_of(std::string_view address)
{
    if (!has_prefix(address, "file:"))
        return std::string(address);
    std::string_view rest = address.substr(5);
    // One, two or three slashes (or backslashes) after "file:" all lead to the same path.
    while (rest.starts_with('/') || rest.starts_with('\\'))
        rest.remove_prefix(1);
    std::string path = percent_decoded(rest);
    bool drive = path.size() >= 2 && is_ascii_alpha(path[0]) && (path[1] == ':' || path[1] == '|');
    if (drive) {
        path[1] = ':';
        for (char& c : path)
            if (c == '/')
                c = '\\';
        return path;
    }
    return "/" + path;
}

DecodedPage read_page(std::string_view address, std::chrono::milliseconds web_wait)
{
    if (is_web_address(address)) {
        WebPage page = download(address, web_wait);
        return decode_page(page.bytes, page.charset);
    }
    // Drive paths have no scheme, and file: goes on below; any other scheme, such as ftp: or
    // javascript:, is refused.
    if (has_scheme(address) && !has_prefix(address, "file:"))
        throw Error(error_number::bad_file_name, "DHTMLEdit", std::string(k_other_scheme));
    // A local file has no server charset, so only its mark, its own declaration or its bytes
    // decide.
    return decode_page(files::read_file(file_path_of(address)));
}

}  // namespace platform::dhtml
