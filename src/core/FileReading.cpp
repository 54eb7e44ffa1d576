/*
 * Uses POSIX calls directly to find out what a path leads to. Reading opens first and then
 * examines the descriptor, so the file checked is the one read even if the path changes meanwhile.
 * The kind check looks at the path and opens nothing, and creation leaves the existence test to
 * the kernel.
 */
#include "core/FileReading.h"

#include "core/Translatable.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {

FileRead ReadFileUpTo(const std::string& path, std::size_t limit, std::string& text) {
    text.clear();
    // Never waits on a pipe left in the file's place.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return FileRead::Unreadable;
    struct stat info { };
    FileRead result = FileRead::Read;
    // A folder opens like a file and reads as nothing.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        result = FileRead::Unreadable;
    else if (static_cast<unsigned long long>(info.st_size) > limit)
        result = FileRead::TooLarge;
    else
        text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    // Reading goes on to the end of the file instead of stopping at the size found above. With a
    // limit of 100 and 90 bytes held, 10 more are kept, while 11 more give TooLarge.
    while (result == FileRead::Read) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            result = FileRead::Unreadable;
        else if (n == 0)
            break;
        else if (text.size() + static_cast<std::size_t>(n) > limit)
            result = FileRead::TooLarge; // it grew while being read
        else
            text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (result != FileRead::Read)
        text.clear();
    return result;
}

std::string OddFileKind(const std::string& path) {
    struct stat place { };
    if (::lstat(path.c_str(), &place) != 0)
        return {};
    // lstat describes a link itself, so a second stat has to follow it to its target.
    struct stat target = place;
    if (S_ISLNK(place.st_mode) && ::stat(path.c_str(), &target) != 0)
        return QV_TR("Messages", "is a link to nothing");
    if (S_ISREG(target.st_mode))
        return {};
    if (S_ISDIR(target.st_mode))
        return QV_TR("Messages", "is a folder");
    if (S_ISFIFO(target.st_mode))
        return QV_TR("Messages", "is a pipe");
    if (S_ISCHR(target.st_mode) || S_ISBLK(target.st_mode))
        return QV_TR("Messages", "is a device");
    if (S_ISSOCK(target.st_mode))
        return QV_TR("Messages", "is a socket");
    return QV_TR("Messages", "is not a file");
}

bool CreateNewFile(const std::string& path) {
    // O_EXCL makes the test and the creation one step, so a file another process makes in between
    // is not taken over.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    return ::close(fd) == 0;
}

std::string WithoutByteOrderMark(std::string text) {
    // rfind from position 0 tests only the start, without searching the whole text.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    return text;
}

} // namespace quorvane
