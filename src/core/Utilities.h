// Small helpers shared across the game: rounding, number formats, file and folder names.
#pragma once

#include <string>

namespace quorvane {

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int CInt(double value);

// The larger of two values.
constexpr int Larger(int a, int b) {
    return a > b ? a : b;
}

// Formats an integer by a pattern of '#' (optional digit) and '0' (required digit) and
// right-aligns it with spaces to the pattern's length; a longer result is not cut.
std::string PadFormat(long value, const std::string& pattern);

// True when a file of that path exists; the file name may hold the wildcards * and ?.
// An empty path, a folder or any error gives false.
bool FileExists(const std::string& path);
// The text before the last path separator; empty when there is none.
std::string FolderOf(const std::string& path);
// The text after the last path separator; empty when there is none.
std::string FileNameOf(const std::string& path);
// programFolder + separator + path for a bare file name; any other path unchanged.
std::string InProgramFolder(const std::string& programFolder, const std::string& path);
// Joins a folder and a name with the platform's separator.
std::string JoinPath(const std::string& folder, const std::string& name);
// The picture file a name stands for: the name itself when that file exists, else the first file
// of the same name with another picture extension (.svg, .png, .wmf, .bmp, .jpg, in lower or
// upper case) that exists; empty when there is none. The pictures named in the settings keep
// the extensions of the old design while the program folder holds our own PNG and SVG files.
std::string ResolvePictureName(const std::string& path);

// Whether a new file can be made in the folder, as far as its permissions, the file system's
// immutable flag and a read-only mount tell (a full disk is found only by writing).
bool FolderTakesNewFiles(const std::string& folder);

// Removes whatever an interrupted save left in the new file's place, but never a folder.
void RemoveStaleTemporary(const std::string& temporary);
// The suffix of the new file a save writes first.
inline constexpr const char* NewFileSuffix = ".new";
// Writes a new file beside the old one ("<path>.new", replacing one an interrupted save left),
// every byte checked, flushes it to the disk and only then puts it in the old one's place, so a
// crash or a full disk never leaves a half-written file. False on failure, with the old file
// untouched.
bool ReplaceFileSafely(const std::string& path, const std::string& contents);

// The steps of ReplaceFileSafely, so that a test can stop a save at each of them (a crash there).
enum class SaveStep { NewFileOpened, HalfWritten, Written, Renamed };
using SaveStepHook = void (*)(SaveStep);
// Called at every step of every save of the process from now on; nullptr (the default) for none.
void SetSaveStepHook(SaveStepHook hook);

} // namespace quorvane

namespace quorvane {

// A number as announcements write it: with a leading sign position (a space when not negative).
std::string WithSignPosition(int value);

} // namespace quorvane
