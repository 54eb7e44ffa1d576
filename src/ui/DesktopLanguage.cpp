#include "ui/DesktopLanguage.h"

#include <QStringList>

#include <array>

namespace quorvane {

namespace {

constexpr std::array Shipped { "en", "de", "fr" };

// "de_DE.UTF-8" -> "de"; "C", "POSIX" and languages the game does not ship -> "".
QString ShippedLanguageOf(const QString& locale) {
    const QString code = locale.section(QLatin1Char('.'), 0, 0)
                             .section(QLatin1Char('@'), 0, 0)
                             .section(QLatin1Char('_'), 0, 0)
                             .toLower();
    for (const char* lang : Shipped)
        if (code == QLatin1String(lang))
            return code;
    return {};
}

} // namespace

QString ChosenLanguage() {
    for (const char* variable : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const QString value = qEnvironmentVariable(variable);
        if (value.isEmpty())
            continue;
        // LANGUAGE is a list in the order of preference; the others name one locale, and the
        // first one set decides even when it is C or a language the game does not have.
        if (QLatin1String(variable) == QLatin1String("LANGUAGE")) {
            for (const QString& item : value.split(QLatin1Char(':'), Qt::SkipEmptyParts))
                if (const QString lang = ShippedLanguageOf(item); !lang.isEmpty())
                    return lang;
            continue;
        }
        const QString lang = ShippedLanguageOf(value);
        return lang.isEmpty() ? QStringLiteral("en") : lang;
    }
    return QStringLiteral("en");
}

} // namespace quorvane
