#include "core/Preferences.h"

#include <array>

namespace quorvane {

std::string SkillName(int level) {
    static const std::array<const char*, kSkillLevelCount> names
        = { "Carefree", "Novice", "Standard", "Expert", "Champion", "Master", "Grandmaster" };
    return level >= 0 && level < kSkillLevelCount ? names[static_cast<std::size_t>(level)] : "";
}

} // namespace quorvane
