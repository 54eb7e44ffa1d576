// The user's home folder, which every per-user folder of the game is found from, and the rest
// of what the process sets up before anything else.
#pragma once

#include <functional>
#include <string>

namespace quorvane {

// The home the password database gives this user; empty when it gives none.
std::string PasswordDatabaseHome();

// Makes HOME name the user's home before any folder is found from it: HOME as set when it is an
// absolute path other than the root, else the password database's (the same rule). False, with
// the reason, when neither names one: the game then never falls back on the working folder or
// the root.
bool EnsureHomeSet(
    std::string& error, const std::function<std::string()>& passwordHome = PasswordDatabaseHome);

// What the game's process needs before anything else: the home as above, and a file size limit
// (ulimit -f) that makes a write fail, to be told, rather than end the process (SIGXFSZ
// ignored). False, with the reason, when there is no home.
bool PrepareProcess(std::string& error);

} // namespace quorvane
