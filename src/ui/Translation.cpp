#include "ui/Translation.h"

#include "core/Translatable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quorvane {

namespace {

// The catalogs InstallTranslations put in, so that they can be taken out again.
QList<QTranslator*>& Installed() {
    static QList<QTranslator*> installed;
    return installed;
}

void Install(QTranslator* translator) {
    QCoreApplication::installTranslator(translator);
    Installed() << translator;
}

QString Untranslated(const char* source, int count) {
    QString text = QString::fromUtf8(source);
    if (count >= 0)
        text.replace(QLatin1String("%n"), QString::number(count));
    return text;
}

// Qt's own catalogs installed beside the game's: the widgets' and the help window's.
const QStringList& QtCatalogs() {
    static const QStringList catalogs { QStringLiteral("qtbase"), QStringLiteral("qt_help") };
    return catalogs;
}

// The pattern in the first context whose catalog holds it; a null string when none does.
QString LookUp(const std::string& source, int count = -1) {
    const QString untranslated = Untranslated(source.c_str(), count);
    for (const QString& context : EngineContexts()) {
        const QByteArray name = context.toUtf8();
        QString text
            = QCoreApplication::translate(name.constData(), source.c_str(), nullptr, count);
        if (text != untranslated)
            return text;
    }
    return {};
}

// Puts the arguments in for %1..%9, each translated unless it is shown as it is.
QString Fill(const QString& pattern, const Composition& made) {
    const std::vector<std::string>& args = made.args;
    QString out;
    out.reserve(pattern.size() + 16);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == QLatin1Char('%') && i + 1 < pattern.size()) {
            const QChar next = pattern[i + 1];
            if (next >= QLatin1Char('1') && next <= QLatin1Char('9')) {
                const auto index = static_cast<std::size_t>(next.unicode() - '1');
                if (index < args.size()) {
                    const bool asIs = index < made.asIs.size() && made.asIs[index];
                    out += asIs ? QString::fromStdString(args[index]) : Translated(args[index]);
                    ++i;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

// The text's entry, or a null string when the catalog holds neither the text nor its pattern.
QString Direct(const std::string& english) {
    if (const std::optional<Composition> made = FindComposition(english)) {
        const QString pattern = LookUp(made->pattern, made->count.value_or(-1));
        if (pattern.isNull() && made->args.empty())
            return QString::fromStdString(english);
        // An untranslated pattern keeps its English, with its arguments still translated.
        return Fill(pattern.isNull() ? QString::fromStdString(made->count ? english : made->pattern)
                                     : pattern,
            *made);
    }
    return LookUp(english);
}

} // namespace

bool InstallTranslations(const QString& language, const QString& programFolder) {
    RemoveTranslations();
    if (language.isEmpty() || language == QLatin1String("en"))
        return true;
    const QString file = QStringLiteral("quorvane_%1.qm").arg(language);
    const QStringList folders { QDir(programFolder).filePath(QStringLiteral("translations")),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")) };
    auto* own = new QTranslator(QCoreApplication::instance());
    bool loaded = false;
    for (const QString& folder : folders) {
        if (QFileInfo::exists(QDir(folder).filePath(file)) && own->load(file, folder)) {
            loaded = true;
            break;
        }
    }
    if (loaded)
        Install(own);
    else
        delete own;
    // Qt's own texts (the standard buttons, the text fields' menus, the help window's search);
    // without them Qt stays English, which is no reason to refuse the language.
    for (const QString& catalog : QtCatalogs()) {
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(QLocale(language), catalog, QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            Install(qt);
        else
            delete qt;
    }
    return loaded;
}

void RemoveTranslations() {
    for (QTranslator* translator : Installed()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    Installed().clear();
}

const QStringList& EngineContexts() {
    static const QStringList contexts { QStringLiteral("Prompts"), QStringLiteral("Refusals"),
        QStringLiteral("Messages"), QStringLiteral("Table"), QStringLiteral("Assistant"),
        QStringLiteral("Speech"), QStringLiteral("Menus"), QStringLiteral("Scores"),
        QStringLiteral("Startup"), QStringLiteral("Players"), QStringLiteral("Preferences"),
        QStringLiteral("Help") };
    return contexts;
}

QString Translated(const std::string& english) {
    if (english.empty())
        return {};
    if (const QString text = Direct(english); !text.isNull())
        return text;
    if (english.find('\n') != std::string::npos) {
        QStringList lines;
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = english.find('\n', start);
            lines << Translated(english.substr(start, end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return lines.join(QLatin1Char('\n'));
    }
    // A line set in from the margin: its words, with the blanks kept around them.
    const auto first = english.find_first_not_of(' ');
    const auto last = english.find_last_not_of(' ');
    if (first != std::string::npos && (first > 0 || last + 1 < english.size()))
        return QString(static_cast<qsizetype>(first), QLatin1Char(' '))
            + Translated(english.substr(first, last - first + 1))
            + QString(static_cast<qsizetype>(english.size() - last - 1), QLatin1Char(' '));
    return QString::fromStdString(english);
}

QString Translated(const char* english) {
    return Translated(std::string(english));
}

} // namespace quorvane
