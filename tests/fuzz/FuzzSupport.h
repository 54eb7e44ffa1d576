// What the fuzz targets share: a scratch folder of the process for the files made from an input,
// the input as text or as parts, and the check that stops the run when a promise of the code under
// test is broken (the fuzzer then keeps the input like that of a crash).
#pragma once

#include "support/TempFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace quorvane::fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The input cut at every separator character; n separators give n + 1 parts.
inline std::vector<std::string> Parts(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// A folder of this process under the system's temporary folder, removed when it ends.
inline const test::TempFolder& Scratch() {
    static const test::TempFolder folder;
    return folder;
}

// Writes the bytes to the scratch folder under the name and gives the file's path.
inline std::string WriteScratchFile(const std::string& name, const std::string& bytes) {
    const std::string path = Scratch() / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
}

[[noreturn]] inline void Broken(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken promise: %s\n", file, line, what);
    std::abort();
}

} // namespace quorvane::fuzz

#define FUZZ_EXPECT(condition)                                                                     \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::quorvane::fuzz::Broken(#condition, __FILE__, __LINE__);                              \
    } while (false)
