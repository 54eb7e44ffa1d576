// The per-user settings store: text values kept under a section and a key, and an in-memory
// store for tests and for runs that must not touch the user's settings.
#pragma once

#include <map>
#include <string>

namespace quorvane {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text of the key, or defaultText when the section or the key is missing.
    virtual std::string Read(
        const std::string& section, const std::string& key, const std::string& defaultText)
        = 0;
    virtual void Write(const std::string& section, const std::string& key, const std::string& value)
        = 0;
    // Removes the section with all its keys; false when there was no such section.
    virtual bool DeleteSection(const std::string& section) = 0;
    // False once a write of this run has failed to reach the store's file (a folder that cannot
    // be written, a full disk): the values then last only while the program runs.
    virtual bool WritesKept() const { return true; }
    // Where the store keeps its values, to name in a notice.
    virtual std::string Location() const { return {}; }
};

class MemorySettingsStore : public SettingsStore {
public:
    using Section = std::map<std::string, std::string>;

    std::string Read(const std::string& section, const std::string& key,
        const std::string& defaultText) override;
    void Write(
        const std::string& section, const std::string& key, const std::string& value) override;
    bool DeleteSection(const std::string& section) override;

    bool HasSection(const std::string& section) const { return sections.count(section) > 0; }
    // The keys of a section; empty when it is missing.
    Section SectionOf(const std::string& section) const;

    std::map<std::string, Section> sections;
};

} // namespace quorvane
