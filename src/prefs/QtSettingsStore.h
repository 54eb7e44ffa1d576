// The per-user settings store on QSettings: one INI file, one group per section, every value
// kept and read back as text. What stands in the file's place and is no settings file (a pipe, a
// folder, a file of gigabytes or of random bytes) is not read, and goes aside at the first change.
// Every change replaces the file whole: QSettings writes a copy of its own, which is checked and
// then put in the file's place, so a crash or a full disk never leaves a half-written file.
#pragma once

#include "ports/SettingsStore.h"

#include <cstddef>
#include <memory>
#include <string>

class QSettings;
class QTemporaryDir;

namespace quorvane {

// The largest settings file read: a few kilobytes a player, for far more players than the game
// lists. A larger one is no settings file.
inline constexpr std::size_t MaxSettingsBytes = std::size_t { 1 } << 20;

// Whether the text reads as an INI file: sections, keys with values, comments and blank lines,
// with no control characters; a UTF-8 byte-order mark before it is allowed.
bool IsSettingsText(const std::string& text);

class QtSettingsStore : public SettingsStore {
public:
    // The store file "Quorvane.ini" in the folder, which is created on the first write.
    explicit QtSettingsStore(const std::string& folder = DefaultFolder());
    ~QtSettingsStore() override;

    // QUORVANE_CONFIG_DIR when set, else the per-user configuration folder + "/Quorvane".
    static std::string DefaultFolder();
    std::string FilePath() const;

    std::string Read(const std::string& section, const std::string& key,
        const std::string& defaultText) override;
    void Write(
        const std::string& section, const std::string& key, const std::string& value) override;
    bool DeleteSection(const std::string& section) override;
    bool WritesKept() const override;
    // The file a change could not be written to: the store's, or the copy of it in the
    // temporary folder when that is what is full.
    std::string Location() const override { return failedAt_.empty() ? path_ : failedAt_; }
    std::string ReadProblem() const override;
    void BeginChanges() override;
    void EndChanges() override;

private:
    void Keep();
    // What was in the file's place goes aside under a name of its own, before the first write.
    void SetAside();

    std::string path_;
    std::unique_ptr<QTemporaryDir> work_; // the folder of QSettings' own copy
    std::unique_ptr<QSettings> settings_;
    bool kept_ = true;
    std::string problem_; // why the file could not be read, as a notice says it
    std::string setAsideAs_;
    std::string failedAt_;
    int changesOpen_ = 0; // nested BeginChanges not yet ended
    bool changed_ = false; // written since the outermost BeginChanges
};

} // namespace quorvane
