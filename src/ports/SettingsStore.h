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
    // False when the last change failed to reach the store's file (a folder that cannot be
    // written, a full disk): the values then last only while the program runs.
    virtual bool WritesKept() const { return true; }
    // Where the store keeps its values, to name in a notice.
    virtual std::string Location() const { return {}; }
    // Why the store's file could not be read and the values start from their defaults, as a
    // notice tells it; empty when it was read or was not there.
    virtual std::string ReadProblem() const { return {}; }
    // The changes between the two reach the file together, once, at the end: it holds all of
    // them or none. Pairs may nest; the outermost end keeps them.
    virtual void BeginChanges() { }
    virtual void EndChanges() { }
};

// Begins a set of changes of the store and ends it with its scope.
class SettingsChanges {
public:
    explicit SettingsChanges(SettingsStore& store)
        : store_(store) {
        store_.BeginChanges();
    }
    ~SettingsChanges() { store_.EndChanges(); }
    SettingsChanges(const SettingsChanges&) = delete;
    SettingsChanges& operator=(const SettingsChanges&) = delete;

private:
    SettingsStore& store_;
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
