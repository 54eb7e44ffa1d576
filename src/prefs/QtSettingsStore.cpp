#include "prefs/QtSettingsStore.h"

#include "core/Utilities.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdlib>

namespace quorvane {

namespace {
// Whether the INI text QSettings wrote holds every key it has, to the end: a write cut short
// (a full disk) ends early or mid-line.
bool HoldsEveryKey(const QByteArray& text, qsizetype keys) {
    if (keys == 0)
        return true;
    if (!text.endsWith('\n'))
        return false;
    qsizetype lines = 0;
    for (const QByteArray& line : text.split('\n')) {
        if (!line.isEmpty() && line[0] != '[' && line[0] != ';' && line.contains('='))
            ++lines;
    }
    return lines == keys;
}
} // namespace

QtSettingsStore::QtSettingsStore(const std::string& folder)
    : path_(QDir(QString::fromStdString(folder)).filePath("Quorvane.ini").toStdString())
    , work_(std::make_unique<QTemporaryDir>()) {
    // QSettings writes its own copy, in a folder of this run; each change then replaces the
    // store's file whole, once that copy is known to be whole.
    QString file = QString::fromStdString(path_);
    if (work_->isValid()) {
        const QString copy = work_->filePath("Quorvane.ini");
        if (QFile::exists(file) && QFile::copy(file, copy))
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        file = copy;
    }
    settings_ = std::make_unique<QSettings>(file, QSettings::IniFormat);
}

QtSettingsStore::~QtSettingsStore() = default;

std::string QtSettingsStore::DefaultFolder() {
    if (const char* overridden = std::getenv("QUORVANE_CONFIG_DIR"); overridden && *overridden)
        return overridden;
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(base).filePath("Quorvane").toStdString();
}

std::string QtSettingsStore::FilePath() const {
    return path_;
}

std::string QtSettingsStore::Read(
    const std::string& section, const std::string& key, const std::string& defaultText) {
    settings_->beginGroup(QString::fromStdString(section));
    const QVariant value = settings_->value(QString::fromStdString(key));
    settings_->endGroup();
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
    Keep();
}

bool QtSettingsStore::DeleteSection(const std::string& section) {
    const QString group = QString::fromStdString(section);
    if (!settings_->childGroups().contains(group))
        return false;
    settings_->remove(group);
    Keep();
    return true;
}

bool QtSettingsStore::WritesKept() const {
    return kept_;
}

void QtSettingsStore::BeginChanges() {
    ++changesOpen_;
}

void QtSettingsStore::EndChanges() {
    if (changesOpen_ > 0 && --changesOpen_ == 0 && changed_)
        Keep();
}

void QtSettingsStore::Keep() {
    if (changesOpen_ > 0) {
        changed_ = true;
        return;
    }
    changed_ = false;
    settings_->sync();
    if (!work_->isValid()) {
        kept_ = settings_->status() != QSettings::AccessError;
        return;
    }
    // QSettings takes a short write (a full disk) for a whole one: its copy is read back and
    // checked before it replaces the store's file.
    QFile copy(settings_->fileName());
    bool whole = settings_->status() != QSettings::AccessError && copy.open(QIODevice::ReadOnly);
    const QByteArray text = whole ? copy.readAll() : QByteArray();
    whole = whole && HoldsEveryKey(text, settings_->allKeys().size());
    kept_ = whole && ReplaceFileSafely(path_, text.toStdString());
}

} // namespace quorvane
