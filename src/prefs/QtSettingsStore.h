// The per-user settings store on QSettings: one INI file, one group per section, every value
// kept and read back as text. Every change replaces the file whole: QSettings writes a copy of
// its own, which is checked and then put in the file's place, so a crash or a full disk never
// leaves a half-written file.
#pragma once

#include "ports/SettingsStore.h"

#include <memory>
#include <string>

class QSettings;
class QTemporaryDir;

namespace quorvane {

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
    std::string Location() const override { return FilePath(); }
    void BeginChanges() override;
    void EndChanges() override;

private:
    void Keep();

    std::string path_;
    std::unique_ptr<QTemporaryDir> work_; // the folder of QSettings' own copy
    std::unique_ptr<QSettings> settings_;
    bool kept_ = true;
    int changesOpen_ = 0; // nested BeginChanges not yet ended
    bool changed_ = false; // written since the outermost BeginChanges
};

} // namespace quorvane
