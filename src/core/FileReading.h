// Reading a file from outside without being trapped by what stands in its place: a pipe that
// would be waited on, a device without end, a folder, a file of gigabytes; and making a new file
// that never writes through a link.
#pragma once

#include <cstddef>
#include <string>

namespace quorvane {

enum class FileRead { Read, Unreadable, TooLarge };
// Reads a regular file (through a link) of at most `limit` bytes into the text: the size is
// checked on the opened file before anything is read, and the reading stops once past the limit
// (a file that grows meanwhile). A folder, a device or a pipe is Unreadable, never waited on.
FileRead ReadFileUpTo(const std::string& path, std::size_t limit, std::string& text);

// What stands at the path when it is no regular file, as a notice says it: "is a folder",
// "is a pipe", "is a device", "is a link to nothing" ...; empty for a regular file (or a link to
// one) and for nothing at all.
std::string OddFileKind(const std::string& path);

// Makes a new empty file, never one that is there already, nor the target of a link standing in
// its place; false when it cannot.
bool CreateNewFile(const std::string& path);

// The text without a UTF-8 byte-order mark at its start.
std::string WithoutByteOrderMark(std::string text);

} // namespace quorvane
