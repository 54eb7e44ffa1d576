#include "shell/UserFolders.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace quorvane {

namespace fs = std::filesystem;

namespace {
bool MakeFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error))
        return true;
    const fs::path parent = folder.parent_path();
    if (!parent.empty() && parent != folder && !MakeFolder(parent))
        return false;
    // The mode is asked of mkdir itself, so no other user ever sees the folder open.
    if (::mkdir(folder.c_str(), 0700) == 0)
        return true;
    return errno == EEXIST && fs::is_directory(folder, error);
}
} // namespace

std::vector<std::string> MakeUserFolders(const std::vector<std::string>& folders) {
    std::vector<std::string> missing;
    for (const std::string& folder : folders) {
        if (folder.empty())
            continue;
        if (!MakeFolder(fs::path(folder).lexically_normal()))
            missing.push_back(folder);
    }
    return missing;
}

} // namespace quorvane
