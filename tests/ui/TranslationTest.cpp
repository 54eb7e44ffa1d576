// The engine's English texts shown in the player's language: patterns translated whole with
// their arguments translated in turn, counts handed on for the plural, lines of a text without a
// whole entry translated one by one, and anything without an entry left as it is.
#include "ui/Translation.h"

#include "core/Cards.h"
#include "core/Translatable.h"
#include "shell/Language.h"
#include "table/TableFocus.h"

#include <QTranslator>
#include <QtTest>
#include <map>

using namespace quorvane;

namespace {

// A catalog held in a table: (context, source) -> translation, "%n" forms picked by the count.
class TableTranslator : public QTranslator {
public:
    // A pair missing here makes translate() return a null string, which Qt takes as "not found"
    // and answers with the source text.
    std::map<std::pair<QString, QString>, QString> entries;
    std::map<std::pair<QString, QString>, std::pair<QString, QString>> plurals; // one, many
    // Every lookup in the order it came, misses included, as "context/source"; mutable because
    // translate() is const.
    mutable QStringList asked;

    // Plural entries win over plain ones. The chosen form still holds its "%n", which
    // QCoreApplication::translate() replaces with the count after this returns. The disambiguation
    // text is ignored.
    QString translate(const char* context, const char* source, const char*, int n) const override {
        const std::pair<QString, QString> key { QString::fromUtf8(context),
            QString::fromUtf8(source) };
        asked << key.first + "/" + key.second;
        if (auto p = plurals.find(key); p != plurals.end())
            return n == 1 ? p->second.first : p->second.second;
        auto e = entries.find(key);
        return e == entries.end() ? QString() : e->second;
    }
    // The base class calls itself empty while no catalog file is loaded. This one never loads a
    // file, so it has to say that it does hold translations.
    bool isEmpty() const override { return false; }
};

// Ties the catalog to a scope. A failing QCOMPARE returns from the test at once, and the
// destructor then still takes the translator out, so it can't reach into the next test. Entries
// may be added after installing, since they are read at each lookup.
struct Installed {
    TableTranslator translator;
    Installed() { QCoreApplication::installTranslator(&translator); }
    ~Installed() { QCoreApplication::removeTranslator(&translator); }
};

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // No Installed object here, so every lookup misses. The samples cover a name with a count, a
    // nested card name, a pattern with several arguments, a singular, a bare word, double spaces,
    // and indented lines with blank ones between; spacing has to survive exactly.
    void withoutACatalogEveryTextIsItsEnglish() {
        const std::vector<std::string> texts { StockName(GameState {}),
            CardName(CodeOf(NumberFor(12, Hearts))),
            Compose(
                "Meld %1, %2: run of %3, %4 to %5", { "1", "yours", "Hearts", "Five", "Three" }),
            ComposeN("Melds, %n meld(s)", 1), "Player", "Your turn.  Take a card.",
            "  1. two\n\n                ... and you're out!" };
        for (const std::string& text : texts)
            QCOMPARE(Translated(text), QString::fromStdString(text));
    }

    // Arguments may be patterns themselves. The card is "%1 of %2" with Queen and Hearts, which
    // becomes "Herz-Dame", and that result then fills the "%1" of the discard sentence.
    void aPatternIsTranslatedWholeWithItsArgumentsTranslated() {
        Installed de;
        // The translation swaps the placeholders, so arguments must be matched by number and not
        // by the order in which they appear.
        de.translator.entries[{ "Table", "%1 of %2" }] = "%2-%1";
        de.translator.entries[{ "Table", "Queen" }] = "Dame";
        de.translator.entries[{ "Table", "Hearts" }] = "Herz";
        de.translator.entries[{ "Table", "Opponent discards %1" }] = "Gegner wirft %1 ab";
        const std::string english
            = Compose("Opponent discards %1", { CardName(CodeOf(NumberFor(12, Hearts))) });
        QCOMPARE(Translated(english), QString("Gegner wirft Herz-Dame ab"));
        // A name or number with no entry stays; an argument's "%1" is not filled again.
        de.translator.entries[{ "Messages", "Game %1 - Round %2" }] = "Spiel %1 – Runde %2";
        // Filling the placeholders one after the other would turn the first argument's "%2" into
        // "Player" as well and give "Spiel Player – Runde Player".
        QCOMPARE(Translated(Compose("Game %1 - Round %2", { "%2", "Player" })),
            QString("Spiel %2 – Runde Player"));
        // A name shown as it is stays so even where the catalog holds the same word.
        QCOMPARE(Translated(Compose("Opponent discards %1", { AsIs("Queen") })),
            QString("Gegner wirft Queen ab"));
    }

    // StockName() composes the count itself, so this also checks that the number travels with the
    // text as far as the translator.
    void aCountPicksThePluralFormAndAMissingPatternKeepsTheEnglish() {
        Installed de;
        de.translator.plurals[{ "Table", "Stock, %n card(s)" }]
            = { "Stapel, %n Karte", "Stapel, %n Karten" };
        for (int n : { 1, 25 }) {
            GameState s;
            // Leaves n cards in the stock: n = 1 puts StockNext on DeckSize, n = 25 puts it 24
            // lower.
            s.StockNext = s.DeckSize + 1 - n;
            QCOMPARE(Translated(StockName(s)),
                n == 1 ? QString("Stapel, 1 Karte") : QString("Stapel, 25 Karten"));
        }
        // No entry for the pattern: its English, with its own plural, not "card(s)".
        QCOMPARE(Translated(ComposeN("Melds, %n meld(s)", 2)), QString("Melds, 2 melds"));
    }

    void linesWithoutAWholeEntryAreTranslatedOneByOneKeepingTheirIndent() {
        Installed de;
        de.translator.entries[{ "Assistant", "You could..." }] = "Sie könnten...";
        // The pattern translates to itself; what changes in that line is its second argument. The
        // indent belongs to the first argument, "  1", and so passes through untouched.
        de.translator.entries[{ "Assistant", "%1. %2" }] = "%1. %2";
        de.translator.entries[{ "Assistant", "Take a new card from the stock" }]
            = "Neue Karte ziehen";
        de.translator.entries[{ "Assistant", "... and you're out!" }] = "... und Sie sind raus!";
        // The whole text has no entry, which forces the line by line path. The last line's entry
        // is written without the 16 spaces, so it is found only if the indent is set aside for the
        // lookup and put back afterwards.
        const std::string text = "You could...\n\n"
            + Compose("%1. %2", { "  1", "Take a new card from the stock" }) + "\n\n"
            + std::string(16, ' ') + "... and you're out!";
        QCOMPARE(Translated(text),
            QString("Sie könnten...\n\n  1. Neue Karte ziehen\n\n") + QString(16, ' ')
                + "... und Sie sind raus!");
    }

    // Prompts is asked first and misses, then Refusals answers. The order matters where two
    // contexts hold the same source.
    void aTextIsLookedForInTheEngineContextsInTurn() {
        Installed de;
        de.translator.entries[{ "Refusals", "Wait for your turn." }]
            = "Warten Sie, bis Sie dran sind.";
        de.translator.asked.clear();
        QCOMPARE(Translated("Wait for your turn."), QString("Warten Sie, bis Sie dran sind."));
        // Only the first two lookups are pinned down; the check says nothing about later ones.
        QCOMPARE(de.translator.asked.mid(0, 2),
            QStringList({ "Prompts/Wait for your turn.", "Refusals/Wait for your turn." }));
    }

    // Rows for the test of the same name without "_data". An empty cell means the variable is
    // unset, and "chosen" is the expected language code.
    void theLanguageFollowsTheDesktop_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << "en";
        QTest::newRow("LANG with a region and a code set") << ""
                                                           << ""
                                                           << "de_DE.UTF-8"
                                                           << "de";
        // pt_BR has no catalog and is passed over, so the next in the list, fr, is taken before
        // LANG is looked at.
        QTest::newRow("LANGUAGE first of a list we have") << "pt_BR:fr:de"
                                                          << ""
                                                          << "de_DE.UTF-8"
                                                          << "fr";
        QTest::newRow("LANGUAGE of none we have falls to LANG") << "pt:it"
                                                                << ""
                                                                << "fr_FR"
                                                                << "fr";
        QTest::newRow("LC_ALL over LANG") << ""
                                          << "fr_CA.UTF-8"
                                          << "de_DE"
                                          << "fr";
        // LC_ALL decides even when it names no real language: "C" gives English and the German
        // LANG isn't consulted.
        QTest::newRow("C is English") << ""
                                      << "C"
                                      << "de_DE"
                                      << "en";
        QTest::newRow("a language we lack is English") << ""
                                                       << ""
                                                       << "es_ES.UTF-8"
                                                       << "en";
        QTest::newRow("a modifier") << ""
                                    << ""
                                    << "de_DE@euro"
                                    << "de";
    }
    void theLanguageFollowsTheDesktop() {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lang);
        QFETCH(QString, chosen);
        // The environment belongs to the whole process, so all four values are kept and put back.
        // LC_MESSAGES has no column but is cleared for each row, or the tester's own setting could
        // change the outcome.
        const QByteArray saved[] { qgetenv("LANGUAGE"), qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"),
            qgetenv("LANG") };
        auto set = [](const char* name, const QString& value) {
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value.toUtf8());
        };
        set("LANGUAGE", language);
        set("LC_ALL", lcAll);
        set("LC_MESSAGES", QString());
        set("LANG", lang);
        const QString got = QString::fromStdString(DesktopLanguage());
        set("LANGUAGE", QString::fromUtf8(saved[0]));
        set("LC_ALL", QString::fromUtf8(saved[1]));
        set("LC_MESSAGES", QString::fromUtf8(saved[2]));
        set("LANG", QString::fromUtf8(saved[3]));
        // Compared only after the environment is restored, because a failing QCOMPARE leaves the
        // function immediately.
        QCOMPARE(got, chosen);
    }

    void theShippedCatalogsLoadFromTheProgramFolderOrBesideTheProgram() {
        // The build's catalogs stand in the program folder given, as in an installation.
        const QString built = QStringLiteral(QUORVANE_TRANSLATIONS_DIR);
        // A fresh folder, deleted with its contents when the test ends, that receives one language
        // at a time.
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("translations"));
        for (const char* lang : { "de", "fr" }) {
            const QString file = QStringLiteral("quorvane_%1.qm").arg(lang);
            QVERIFY(QFile::copy(built + "/" + file, folder.filePath("translations/" + file)));
            QVERIFY(InstallTranslations(lang, folder.path()));
            // Qt's own catalogs come with ours: the standard buttons and the help's search.
            for (const auto& [context, text] : { std::pair { "QPlatformTheme", "Cancel" },
                     std::pair { "QHelpSearchQueryWidget", "Search" },
                     std::pair { "QHelpSearchResultWidget", "0 - 0 of 0 Hits" } })
                QVERIFY2(QCoreApplication::translate(context, text) != QLatin1String(text),
                    qPrintable(QStringLiteral("%1: %2").arg(lang, text)));
        }
        // English succeeds although only the German and French catalogs were copied into the
        // folder.
        QVERIFY(InstallTranslations("en", folder.path()));
        // A language with no catalog is refused, and leaves the texts English.
        QVERIFY(!InstallTranslations("xx", folder.path()));
        QCOMPARE(Translated("Shuffling..."), QString("Shuffling..."));
        // Installed translators belong to the application and would outlast this test.
        RemoveTranslations();
    }
};

// Creates the application object that installing translators needs, then runs the slots.
QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
