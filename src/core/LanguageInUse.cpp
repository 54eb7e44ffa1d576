/*
 * Keeps one language code for the whole process and picks file paths by it, checking for the
 * translated file at each call.
 */
#include "core/LanguageInUse.h"

#include "core/Utilities.h"

#include <utility>

namespace quorvane {

namespace {
// Built on the first call, so it is ready even while other statics are being initialised.
std::string& Language() {
    static std::string language = "en";
    return language;
}
} // namespace

const std::string& LanguageInUse() {
    return Language();
}

void SetLanguageInUse(std::string language) {
    Language() = language.empty() ? std::string("en") : std::move(language);
}

std::string InLanguageInUse(const std::string& folder, const std::string& name) {
    if (LanguageInUse() != "en") {
        const std::string own = JoinPath(JoinPath(folder, LanguageInUse()), name);
        if (FileExists(own))
            return own;
    }
    return JoinPath(folder, name);
}

} // namespace quorvane
