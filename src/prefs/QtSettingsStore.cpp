/*
 * Stores settings as text in one INI file through QSettings, with a group for each section. Each
 * access opens its group and closes it again, so the next one starts from the top level. Writes
 * and deletions are synced to the file at once rather than left to a later flush.
 */
#include "prefs/QtSettingsStore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <cstdlib>

namespace quorvane {

QtSettingsStore::QtSettingsStore(const std::string& folder)
    : settings_(std::make_unique<QSettings>(
        QDir(QString::fromStdString(folder)).filePath("Quorvane.ini"), QSettings::IniFormat)) { }

// Defined here, where QSettings is a complete type; unique_ptr could not delete it from the
// header's forward declaration.
QtSettingsStore::~QtSettingsStore() = default;

std::string QtSettingsStore::DefaultFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* overridden = std::getenv("QUORVANE_CONFIG_DIR"); overridden && *overridden)
        return overridden;
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(base).filePath("Quorvane").toStdString();
}

std::string QtSettingsStore::FilePath() const {
    return settings_->fileName().toStdString();
}

std::string QtSettingsStore::Read(
    const std::string& section, const std::string& key, const std::string& defaultText) {
    settings_->beginGroup(QString::fromStdString(section));
    const QVariant value = settings_->value(QString::fromStdString(key));
    settings_->endGroup();
    // An invalid value means the key is missing; a key stored with empty text is valid and returns
    // that empty text.
    if (!value.isValid())
        return defaultText;
    // An INI value with unquoted commas (a file edited by hand) comes back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(",").toStdString();
    return value.toString().toStdString();
}

void QtSettingsStore::Write(
    const std::string& section, const std::string& key, const std::string& value) {
    settings_->beginGroup(QString::fromStdString(section));
    // Always a string: QSettings would otherwise keep the type of what was written last.
    settings_->setValue(QString::fromStdString(key), QString::fromStdString(value));
    settings_->endGroup();
    settings_->sync();
}

bool QtSettingsStore::DeleteSection(const std::string& section) {
    const QString group = QString::fromStdString(section);
    // childGroups lists the groups below the current one, so this test relies on no group being
    // open.
    if (!settings_->childGroups().contains(group))
        return false;
    settings_->remove(group);
    settings_->sync();
    return true;
}

} // namespace quorvane
