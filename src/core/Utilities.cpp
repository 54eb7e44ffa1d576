/*
 * Rounds and formats numbers, takes paths apart, looks files up and saves a file by way of a
 * temporary one. The path helpers build on FolderOf, FileNameOf and JoinPath. A save runs through
 * ReplaceFileSafely, which clears an old temporary, writes the new one with WriteAll and renames
 * it over the target, calling the process-wide step hook on the way.
 */
#include "core/Utilities.h"

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <fnmatch.h>
#include <system_error>
#include <unistd.h>

namespace quorvane {

namespace {
constexpr char separator = std::filesystem::path::preferred_separator;
}

// Works from the floor, so the fraction is never negative: -2.5 has floor -3 and fraction 0.5, and
// as -3 is odd the result goes up to -2.
int CInt(double value) {
    const double floorValue = std::floor(value);
    const double fraction = value - floorValue;
    auto result = static_cast<long long>(floorValue);
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0))
        ++result;
    return static_cast<int>(result);
}

std::string PadFormat(long value, const std::string& pattern) {
    std::size_t required = 0;
    for (char c : pattern) {
        if (c == '0')
            ++required;
    }
    // Zero starts with no digits, so only a '0' in the pattern makes it visible: "##" gives two
    // spaces, "#0" gives " 0".
    std::string digits = value == 0 ? "" : std::to_string(value < 0 ? -value : value);
    if (digits.size() < required)
        digits.insert(0, required - digits.size(), '0');
    // The sign goes in after the zeros and before the spaces: -5 in "##0" becomes " -5", and in
    // "000" the longer "-005".
    if (value < 0)
        digits.insert(0, 1, '-');
    if (digits.size() < pattern.size())
        digits.insert(0, pattern.size() - digits.size(), ' ');
    return digits;
}

bool FileExists(const std::string& path) {
    if (path.empty())
        return false;
    std::error_code error;
    // FileNameOf is empty for a path without a separator; the path is then the name itself.
    const std::string name = FileNameOf(path).empty() ? path : FileNameOf(path);
    if (name.find_first_of("*?") == std::string::npos)
        return std::filesystem::is_regular_file(path, error);
    // An empty folder has two meanings: without a separator it is the current folder, with one (as
    // in "/a*") it is the root, which the iterator below gets as a single separator.
    const std::string folder = FolderOf(path).empty() && path.find(separator) == std::string::npos
        ? std::string(".")
        : FolderOf(path);
    std::filesystem::directory_iterator it(
        folder.empty() ? std::string(1, separator) : folder, error);
    for (; !error && it != std::filesystem::directory_iterator {}; it.increment(error)) {
        // With no flags set, * also matches names that begin with a dot.
        if (fnmatch(name.c_str(), it->path().filename().c_str(), 0) == 0
            && it->is_regular_file(error))
            return true;
    }
    return false;
}

std::string FolderOf(const std::string& path) {
    const auto pos = path.rfind(separator);
    return pos == std::string::npos ? std::string() : path.substr(0, pos);
}

std::string FileNameOf(const std::string& path) {
    const auto pos = path.rfind(separator);
    return pos == std::string::npos ? std::string() : path.substr(pos + 1);
}

std::string InProgramFolder(const std::string& programFolder, const std::string& path) {
    if (!path.empty() && path.find(separator) == std::string::npos)
        return JoinPath(programFolder, path);
    return path;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    if (folder.back() == separator)
        return folder + name;
    return folder + separator + name;
}

std::string ResolvePictureName(const std::string& path) {
    if (path.empty())
        return {};
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error))
        return path;
    const std::string folder = FolderOf(path);
    std::string name = folder.empty() ? path : FileNameOf(path);
    // Only the file name loses its extension, so a dot in a folder's name survives:
    // "set.old/back.bmp" gives the stem "set.old/back".
    if (const auto dot = name.rfind('.'); dot != std::string::npos)
        name.erase(dot);
    const std::string stem = folder.empty() ? name : JoinPath(folder, name);
    for (const char* extension :
        { ".svg", ".png", ".wmf", ".bmp", ".jpg", ".SVG", ".PNG", ".WMF", ".BMP", ".JPG" }) {
        const std::string candidate = stem + extension;
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    }
    return {};
}

} // namespace quorvane

namespace quorvane {

std::string WithSignPosition(int value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

bool FolderTakesNewFiles(const std::string& folder) {
    // Making an entry in a folder takes both write and search permission.
    return ::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) == 0;
}

void RemoveStaleTemporary(const std::string& temporary) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Looks at the link itself and not at its target, so a link left here is found even when it
    // points nowhere, and the link is what gets removed.
    const fs::file_status status = fs::symlink_status(temporary, error);
    if (fs::exists(status) && !fs::is_directory(status))
        fs::remove(temporary, error);
}

namespace {

// A write may take only part of the bytes, so the loop goes on from where it stopped. An
// interrupted call is repeated; a result of 0 counts as failure, which keeps the loop from
// spinning.
bool WriteAll(int fd, const char* contents, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, contents + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}
} // namespace

namespace {
SaveStepHook saveStepHook = nullptr;

void Step(SaveStep step) {
    if (saveStepHook)
        saveStepHook(step);
}
} // namespace

void SetSaveStepHook(SaveStepHook hook) {
    saveStepHook = hook;
}

bool ReplaceFileSafely(const std::string& path, const std::string& contents) {
    namespace fs = std::filesystem;
    // The temporary lies in the target's own folder, because a rename cannot cross file systems.
    const std::string temporary = path + NewFileSuffix;
    RemoveStaleTemporary(temporary);
    // A new file of our own: never one that appeared in its place, nor the target of a link.
    const int fd
        = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    Step(SaveStep::NewFileOpened);
    const std::size_t half = contents.size() / 2;
    bool ok = WriteAll(fd, contents.data(), half);
    Step(SaveStep::HalfWritten);
    ok = ok && WriteAll(fd, contents.data() + half, contents.size() - half);
    // The call stands before "&& ok" so that it runs even after a failed write; close in the next
    // line must likewise always release the descriptor.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    Step(SaveStep::Written);
    std::error_code error;
    // The rename comes only after the data was flushed and closed without error; it replaces an
    // existing file in one step.
    if (ok)
        fs::rename(temporary, path, error);
    if (!ok || error) {
        fs::remove(temporary, error);
        return false;
    }
    Step(SaveStep::Renamed);
    // The rename itself reaches the disk with the folder.
    const std::string folder = FolderOf(path).empty() ? "." : FolderOf(path);
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace quorvane
