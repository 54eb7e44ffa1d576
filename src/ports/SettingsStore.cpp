/*
 * Keeps settings in a map of maps that lasts as long as the object; a missing section and a
 * missing key both read as the caller's default.
 */
#include "ports/SettingsStore.h"

namespace quorvane {

std::string MemorySettingsStore::Read(
    const std::string& section, const std::string& key, const std::string& defaultText) {
    // Uses find because indexing would create an empty section, which HasSection would then
    // report.
    const auto s = sections.find(section);
    if (s == sections.end())
        return defaultText;
    const auto k = s->second.find(key);
    return k == s->second.end() ? defaultText : k->second;
}

void MemorySettingsStore::Write(
    const std::string& section, const std::string& key, const std::string& value) {
    sections[section][key] = value;
}

bool MemorySettingsStore::DeleteSection(const std::string& section) {
    return sections.erase(section) > 0;
}

MemorySettingsStore::Section MemorySettingsStore::SectionOf(const std::string& section) const {
    const auto s = sections.find(section);
    return s == sections.end() ? Section {} : s->second;
}

} // namespace quorvane
