// The language the game speaks this run, chosen once at the start ("en", "de" or "fr"), and the
// files of that language beside the English ones.
#pragma once

#include <string>

namespace quorvane {

const std::string& LanguageInUse();
void SetLanguageInUse(std::string language);

// The language's own copy of a file: `folder`/<language>/`name` when the language in use is not
// English and that file is there, else `folder`/`name`.
std::string InLanguageInUse(const std::string& folder, const std::string& name);

} // namespace quorvane
