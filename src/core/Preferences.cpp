/*
 * Gives the English name for a skill level number, and an empty string for a number outside 0 to
 * 6.
 */
#include "core/Preferences.h"

#include "core/Translatable.h"

#include <array>

namespace quorvane {

std::string SkillName(int level) {
    // Indexed by level, so the order must follow SkillLevel.
    static const std::array<const char*, kSkillLevelCount> names = { QV_TR("Players", "Carefree"),
        QV_TR("Players", "Novice"), QV_TR("Players", "Standard"), QV_TR("Players", "Expert"),
        QV_TR("Players", "Champion"), QV_TR("Players", "Master"), QV_TR("Players", "Grandmaster") };
    return level >= 0 && level < kSkillLevelCount ? names[static_cast<std::size_t>(level)] : "";
}

} // namespace quorvane
