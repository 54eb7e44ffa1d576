/*
 * Settles the home folder and one signal before the rest of the process starts. PrepareProcess
 * ignores SIGXFSZ, then EnsureHomeSet keeps a usable HOME or writes the password database's into
 * the environment, where later getenv calls find it.
 */
#include "shell/HomeFolder.h"

#include "core/Translatable.h"

#include <csignal>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace quorvane {

namespace {
// The last test turns away paths such as "//", which also mean the root.
bool NamesAHome(const std::string& path) {
    return path.size() > 1 && path[0] == '/' && path.find_first_not_of('/') != std::string::npos;
}
} // namespace

std::string PasswordDatabaseHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry {};
    passwd* found = nullptr;
    // A user without an entry gives 0 with found left null, so both are tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found
        || !found->pw_dir)
        return {};
    return found->pw_dir;
}

bool EnsureHomeSet(std::string& error, const std::function<std::string()>& passwordHome) {
    const char* home = std::getenv("HOME");
    if (home && NamesAHome(home))
        return true;
    // Calling an empty std::function would throw.
    const std::string fromDatabase = passwordHome ? passwordHome() : std::string();
    if (!NamesAHome(fromDatabase)) {
        error = QV_TR("Startup",
            "no home folder: HOME is not set to one and the password database gives none for"
            " this user. Set HOME to the folder the game may keep its settings and scores in.");
        return false;
    }
    ::setenv("HOME", fromDatabase.c_str(), 1);
    return true;
}

bool PrepareProcess(std::string& error) {
    std::signal(SIGXFSZ, SIG_IGN);
    return EnsureHomeSet(error);
}

} // namespace quorvane
