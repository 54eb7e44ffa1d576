#include "prefs/QtSettingsStore.h"

#include "core/FileReading.h"
#include "core/Translatable.h"
#include "core/Utilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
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

bool IsSettingsText(const std::string& raw) {
    const std::string text = WithoutByteOrderMark(raw);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        for (char c : line) {
            const auto u = static_cast<unsigned char>(c);
            if ((u < 0x20 && c != '\t' && c != '\r') || u == 0x7f)
                return false;
        }
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos)
            continue;
        line = line.substr(first);
        const bool header = line[0] == '[' && line.find(']') != std::string::npos;
        if (!header && line[0] != ';' && line[0] != '#' && line.find('=') == std::string::npos)
            return false;
    }
    return true;
}

QtSettingsStore::QtSettingsStore(const std::string& folder)
    : path_(QDir(QString::fromStdString(folder)).filePath("Quorvane.ini").toStdString())
    , work_(std::make_unique<QTemporaryDir>()) {
    // The file is read by the game itself, which never waits on a pipe nor reads past the
    // largest settings file; what is no settings file is set aside at the first change.
    std::string text;
    switch (ReadFileUpTo(path_, MaxSettingsBytes, text)) {
    case FileRead::Read:
        if (!IsSettingsText(text))
            problem_ = QV_TR("Preferences", "does not hold settings");
        break;
    case FileRead::TooLarge:
        problem_ = QV_TR("Preferences", "is larger than any settings file");
        break;
    case FileRead::Unreadable:
        if (const std::string kind = OddFileKind(path_); !kind.empty())
            problem_ = kind;
        else if (QFileInfo::exists(QString::fromStdString(path_)))
            problem_ = QV_TR("Preferences", "cannot be read");
        break;
    }
    if (!problem_.empty())
        text.clear();
    // QSettings writes its own copy, in a folder of this run; each change then replaces the
    // store's file whole, once that copy is known to be whole.
    if (!work_->isValid()) {
        SetAside(); // QSettings must never open what is there
        settings_
            = std::make_unique<QSettings>(QString::fromStdString(path_), QSettings::IniFormat);
        return;
    }
    QFile copy(work_->filePath("Quorvane.ini"));
    const bool copied = copy.open(QIODevice::WriteOnly)
        && copy.write(text.data(), static_cast<qint64>(text.size()))
            == static_cast<qint64>(text.size())
        && copy.flush();
    copy.close();
    if (!copied)
        copy.remove();
    settings_ = std::make_unique<QSettings>(copy.fileName(), QSettings::IniFormat);
    // No room for the copy (a full temporary folder): the values are read from the file itself,
    // which is only read, and a save then tells where it could not be written.
    if (!copied && problem_.empty() && !text.empty()) {
        const QSettings original(QString::fromStdString(path_), QSettings::IniFormat);
        for (const QString& key : original.allKeys())
            settings_->setValue(key, original.value(key));
    }
}

std::string QtSettingsStore::ReadProblem() const {
    if (problem_.empty())
        return {};
    if (!setAsideAs_.empty())
        return Compose(QV_TR("Preferences",
                           "The preferences file %1 %2, so the preferences start from their "
                           "defaults.\nIt was set aside as %3."),
            { AsIs(path_), problem_, AsIs(setAsideAs_) });
    return Compose(QV_TR("Preferences",
                       "The preferences file %1 %2, so the preferences start from their defaults."),
        { AsIs(path_), problem_ });
}

void QtSettingsStore::SetAside() {
    if (problem_.empty() || !setAsideAs_.empty())
        return;
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = path_ + "." + std::to_string(n) + ".bad";
        if (!OddFileKind(aside).empty() || QFileInfo::exists(QString::fromStdString(aside)))
            continue;
        // The name moves, whatever it names: a link is never followed, a pipe never opened.
        if (std::rename(path_.c_str(), aside.c_str()) == 0)
            setAsideAs_ = aside;
        return;
    }
}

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
    return path_;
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
    SetAside();
    settings_->sync();
    if (!work_) {
        kept_ = settings_->status() != QSettings::AccessError;
        return;
    }
    // QSettings takes a short write (a full disk) for a whole one: its copy is read back and
    // checked before it replaces the store's file.
    QFile copy(settings_->fileName());
    bool whole = settings_->status() != QSettings::AccessError && copy.open(QIODevice::ReadOnly);
    const QByteArray text = whole ? copy.readAll() : QByteArray();
    whole = whole && HoldsEveryKey(text, settings_->allKeys().size());
    if (!whole) {
        kept_ = false;
        failedAt_ = copy.fileName().toStdString();
        return;
    }
    kept_ = ReplaceFileSafely(path_, text.toStdString());
    failedAt_ = kept_ ? std::string() : path_;
}

} // namespace quorvane
