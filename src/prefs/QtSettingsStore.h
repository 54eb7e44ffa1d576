// The per-user settings store on QSettings: one INI file, one group per section, every value
// kept and read back as text.
#pragma once

#include "ports/SettingsStore.h"

#include <memory>
#include <string>

class QSettings;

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

private:
    std::unique_ptr<QSettings> settings_;
};

} // namespace quorvane
