/*
 * Keeps the read-only, hidden and system flags of paths in plain-text index files under the root
 * folder, one per drive letter and one for every other path. index_key turns a native path into
 * the index file and the key inside it. stored_attributes reads a whole index without locking.
 * store_attributes changes it under an flock held on a separate lock file, writing the new index
 * to a .new file and renaming it into place.
 */
#include "platform/files/AttributeStore.h"

#include "platform/files/DrivePath.h"
#include "platform/files/FileError.h"
#include "platform/error/Error.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform::files {

namespace {

using Index = std::map<std::string, int>;

struct IndexKey {
    std::string file;  // the index file
    std::string key;   // the path inside it
};

// Doubles the buffer while getcwd reports ERANGE. On any other failure, such as a removed working
// folder, relative paths count from /.
std::string current_folder()
{
    std::vector<char> buffer(4096);
    while (!getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE)
            return "/";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

// Absolute, with ".", ".." and repeated slashes resolved by name.
std::string absolute_path(const std::string& path)
{
    // Relative paths count from the working folder. A ".." drops the part before it and does
    // nothing at the top, and symbolic links are not followed: "/a/../../b" becomes "/b".
    std::string full = !path.empty() && path.front() == '/' ? path : current_folder() + "/" + path;
    std::vector<std::string> parts;
    std::size_t pos = 0;
    while (pos < full.size()) {
        std::size_t end = full.find('/', pos);
        if (end == std::string::npos)
            end = full.size();
        std::string part = full.substr(pos, end - pos);
        pos = end + 1;
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
            continue;
        }
        parts.push_back(std::move(part));
    }
    std::string result;
    for (const std::string& part : parts)
        result += "/" + part;
    return result.empty() ? "/" : result;
}

IndexKey index_key(const std::string& native)
{
    std::string root = absolute_path(root_folder());
    std::string path = absolute_path(native);
    std::string prefix = root == "/" ? root : root + "/";
    // Only a path strictly below the root whose first part is one lowercase letter uses that
    // drive's index, keyed by the rest. With root /r, /r/c/Docs/a.txt gives /r/c.attributes and
    // key Docs/a.txt, and /r/c itself gives an empty key. /r/C/x, /r and /tmp/x go to
    // native.attributes, keyed by the full absolute path.
    if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0) {
        std::string rest = path.substr(prefix.size());
        std::size_t slash = rest.find('/');
        std::string drive = rest.substr(0, slash);
        if (drive.size() == 1 && std::islower(static_cast<unsigned char>(drive[0])))
            return {prefix + drive + ".attributes", slash == std::string::npos ? std::string() : rest.substr(slash + 1)};
    }
    return {prefix + "native.attributes", path};
}

// One entry a line: the flags in decimal, a blank, the path with backslashes and
// line feeds escaped.
std::string escape(const std::string& key)
{
    std::string out;
    for (char c : key) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// Reverses escape: a backslash takes the next character as it is, except n, which gives a line
// feed. A lone backslash at the very end is kept.
std::string unescape(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
            out += text[i] == 'n' ? '\n' : text[i];
        } else {
            out += text[i];
        }
    }
    return out;
}

Index read_index(const std::string& file)
{
    Index index;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        std::size_t blank = line.find(' ');
        if (blank == std::string::npos)
            continue;
        // atoi reads a malformed number as 0, and the mask keeps only the three stored flags.
        // Lines left with no flags, or without a blank, are skipped, and a later line for the same
        // key overwrites an earlier one.
        int value = std::atoi(line.substr(0, blank).c_str()) & 7;
        if (value != 0)
            index[unescape(line.substr(blank + 1))] = value;
    }
    return index;
}

void write_index(const std::string& file, const Index& index)
{
    std::ostringstream text;
    for (const auto& [key, value] : index)
        text << value << ' ' << escape(key) << '\n';
    // A failed write or rename leaves the previous index file untouched. The .new name is the same
    // for every writer, and update_index holds the lock while this runs.
    std::string temporary = file + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text.str();
        out.flush();
        if (!out)
            throw_file_error(error_number::path_file_access);
    }
    if (std::rename(temporary.c_str(), file.c_str()) != 0)
        throw_file_error(error_number::path_file_access);
}

void make_folders(const std::string& folder)
{
    // Creates each ancestor in turn, starting after the leading slash. Failures, such as a folder
    // that already exists, are ignored; a real problem surfaces when the lock file cannot be
    // opened.
    for (std::size_t slash = folder.find('/', 1); ; slash = folder.find('/', slash + 1)) {
        mkdir(folder.substr(0, slash).c_str(), 0777);
        if (slash == std::string::npos)
            break;
    }
}

// Runs change on the index that holds native's entry, under an exclusive lock so
// that programs running side by side do not lose each other's changes.
template <typename Change>
void update_index(const std::string& file, Change change)
{
    // The lock sits in its own file because rename replaces the index file with a new one, while
    // the lock file stays the same for every process.
    make_folders(file.substr(0, file.find_last_of('/')));
    int lock = open((file + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock < 0)
        throw_file_error(error_number::path_file_access);
    flock(lock, LOCK_EX);
    try {
        Index index = read_index(file);
        change(index);
        write_index(file, index);
    } catch (...) {
        close(lock);
        throw;
    }
    close(lock);
}

}  // namespace

int stored_attributes(const std::string& native)
{
    // No lock is taken here. A path without an entry, or a missing index file, gives 0.
    IndexKey where = index_key(native);
    Index index = read_index(where.file);
    auto found = index.find(where.key);
    return found == index.end() ? 0 : found->second;
}

void store_attributes(const std::string& native, int attributes)
{
    IndexKey where = index_key(native);
    // Clearing a path that has no entry returns before any folder, lock or index file is created.
    if (attributes == 0 && stored_attributes(native) == 0)
        return;
    // The change is applied to the index as read under the lock, so entries other processes
    // changed meanwhile are kept.
    update_index(where.file, [&](Index& index) {
        if (attributes == 0)
            index.erase(where.key);
        else
            index[where.key] = attributes;
    });
}

void forget_attributes(const std::string& native)
{
    store_attributes(native, 0);
}

}  // namespace platform::files
