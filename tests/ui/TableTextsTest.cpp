// Every text of the status bar, the rules panel and the banners drawn whole at every window
// preset and card size it allows, in each language the game ships: set smaller where it must
// be, never cut; and a text too long even at the smallest size cut with its whole text in the
// tool tip.
#include "core/Translatable.h"
#include "game/Prompts.h"
#include "game/Refusals.h"
#include "game/RoundFlow.h"
#include "shell/AppState.h"
#include "table/PanelTexts.h"
#include "table/TableFocus.h"
#include "ui/AccessibleNames.h"
#include "ui/CardDistWindow.h"
#include "ui/DealcutWindow.h"
#include "ui/MainWindowFixture.h"
#include "ui/MenuBuilder.h"
#include "ui/MouseEvents.h"
#include "ui/Translation.h"
#include "ui/WizardWindow.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <set>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// One window size to test: a preset, the card size index passed with it to Start, and a label that
// opens the failure messages, so a report shows at which size a text was cut.
struct SizeCase {
    WindowPreset preset;
    int cardIndex;
    const char* name;
};
// Each preset with every card size it allows on a 1280 x 1024 screen.
const SizeCase sizeCases[] = {
    { WindowPreset::W640, 1, "640 Small" },
    { WindowPreset::W640, 2, "640 Standard" },
    { WindowPreset::W800, 1, "800 Small" },
    { WindowPreset::W800, 2, "800 Standard" },
    { WindowPreset::W800, 3, "800 Large" },
    { WindowPreset::W1024, 2, "1024 Standard" },
    { WindowPreset::W1024, 3, "1024 Large" },
    { WindowPreset::W1024, 4, "1024 Extra Large" },
    { WindowPreset::W1280, 3, "1280 Large" },
    { WindowPreset::W1280, 4, "1280 Extra Large" },
};

// Every prompt and refusal the status bar's message field can show.
std::vector<std::pair<std::string, bool>> MessageTexts(GameContext& ctx) {
    // Texts already taken. One wording can stand under several codes, and measuring it once is
    // enough; the first code to bring it decides whether it counts as a prompt or a refusal.
    std::set<std::string> seen;
    std::vector<std::pair<std::string, bool>> texts;
    // Drops empty texts and repeats. insert().second is true only on the first insertion, so the
    // set does the check and the vector keeps the order of finding.
    auto add = [&](const std::string& text, bool refusal) {
        if (!text.empty() && seen.insert(text).second)
            texts.emplace_back(text, refusal);
    };
    // The codes are tried by number from 0 to 999 instead of being listed, so a prompt added later
    // within that range is tested without a change here. A code that yields an empty text is
    // dropped by add.
    for (int code = 0; code < 1000; ++code)
        add(PromptTextFor(ctx, static_cast<StatusPrompt>(code)), false);
    // The meld phase's prompt for a player not yet born.
    ctx.prefs.rules.BornToMeld = true;
    // PromptTextFor reads the rules from the context at the moment of the call, so the rule must
    // be on before it. The same code was already asked in the loop; only a different wording gets
    // past the set. Afterwards the rule is left off in the caller's context.
    add(PromptTextFor(ctx, StatusPrompt::MeldOrDiscard), false);
    ctx.prefs.rules.BornToMeld = false;
    // Refusals come after the prompts, so a wording shared by both stays marked as a prompt.
    // FindRefusal returns null for numbers that have no refusal, and those are skipped.
    for (int code = 0; code < 1000; ++code)
        if (const Refusal* r = FindRefusal(static_cast<RefusalCode>(code)))
            add(r->statusText, true);
    return texts;
}

// Turns on the switches named here together, to make the panel's lists long. The meld restriction
// holds one value at a time, so it comes from the caller, who goes through the values in turn.
Rules EveryRuleOn(MeldRestriction restriction) {
    Rules r;
    r.AceMustBeLow = r.BestOf7Rounds = r.Deal7Cards = r.Persian = r.GoingOut = r.FourOfAKind
        = r.QueenSpades = r.TwoClubs = r.MeldLastDiscard = r.BornToMeld = r.DiscardToGoOut
        = r.ScoreBase5 = true;
    r.RestrictMelds = restriction;
    return r;
}

// The languages, each with its catalog installed for the test that asks for it.
void AddLanguages() {
    // The column name must match the one QFETCH asks for in the tests. Each row runs the test
    // once, so a test using this data runs three times.
    QTest::addColumn<QString>("language");
    for (const char* lang : { "en", "de", "fr" })
        QTest::newRow(lang) << QString::fromLatin1(lang);
}

// The build's catalogs, in the translations/ folder beside the program.
struct Language {
    // Holds a catalog installed for as long as the object lives. A failing QVERIFY returns from
    // the test at once, and the destructor then still removes the catalog. Declare it before the
    // windows: they are built with the catalog in place and are gone before it is removed.
    explicit Language(const QString& lang) {
        installed = InstallTranslations(lang, QStringLiteral(QUORVANE_PROGRAM_DIR));
        // A catalog that translates nothing would test English again.
        translates = lang == QLatin1String("en")
            || Translated(QV_TR("Prompts", "Shuffling...")) != QLatin1String("Shuffling...");
    }
    ~Language() { RemoveTranslations(); }
    bool installed = false;
    // For English this is true without a look at the catalog, since there the text is expected to
    // come back unchanged. For the other languages one known prompt must come back different.
    bool translates = false;
};

// The labels and buttons of a window whose text runs past their edges.
QStringList ClippedTexts(const QWidget& window, const QString& where) {
    // Measures the widgets with their own fonts instead of looking at pixels, and returns one line
    // for each text that does not fit; an empty list means all the measured ones do. The second
    // argument only labels the lines.
    QStringList clipped;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // isVisibleTo asks whether the label would show if the window did, so a window that was
        // built but never shown can be measured too. Labels hidden on purpose are left out.
        if (!label->isVisibleTo(&window) || label->text().isEmpty())
            continue;
        // The label's own margin lies inside its contents rectangle, so it is taken off all four
        // sides: 100 x 20 with a margin of 2 leaves 96 x 16 for the text.
        const QRect inner = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        bool cut = false;
        // A wrapped text can't be too wide, only too tall. heightForWidth gives the height needed
        // at the present width, margins included, so it is compared with the whole label and not
        // with the inner rectangle.
        if (label->wordWrap()) {
            cut = label->heightForWidth(label->width()) > label->height();
        } else {
            // Without wrapping, only the line breaks in the text count. Each line is measured
            // alone, and one that is too wide is enough to mark the label.
            const QFontMetrics metrics(label->font());
            const QStringList lines = label->text().split('\n');
            for (const QString& line : lines)
                cut = cut || metrics.horizontalAdvance(line) > inner.width();
            // Two pixels of height are forgiven. Three lines of 16 need 48: an inner height of 46
            // still passes, 45 is reported.
            cut = cut || metrics.height() * lines.size() > inner.height() + 2;
        }
        if (cut)
            clipped << QString("%1: the label \"%2\" (%3 x %4)")
                           .arg(where, label->text())
                           .arg(label->width())
                           .arg(label->height());
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(&window))
            continue;
        // The ampersand marks the shortcut letter and is not drawn as itself, so it must not add
        // to the width.
        const QString caption = QString(button->text()).remove('&');
        // Six pixels of the width are kept for the button's edges: on a button 75 wide a caption
        // of 69 passes and one of 70 is reported.
        if (QFontMetrics(button->font()).horizontalAdvance(caption) > button->width() - 6)
            clipped << QString("%1: the button \"%2\" (%3 px)")
                           .arg(where, caption)
                           .arg(button->width());
    }
    return clipped;
}

} // namespace

// Qt runs a slot ending in _data first to fill the table for the test of the same name. The tests
// gather the misfits in a list and check that it is empty afterwards, so one failure names many
// texts at once. The fixtures are built anew for each size, so no state of a window carries over
// to the next.
class TableTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPromptAndRefusalReadsWholeAtEverySize_data() { AddLanguages(); }
    void everyPromptAndRefusalReadsWholeAtEverySize() {
        QFETCH(QString, language);
        const Language catalog(language);
        QVERIFY2(catalog.installed && catalog.translates, qPrintable(language));
        TestProgramFolder folder;
        for (const SizeCase& size : sizeCases) {
            WindowFixture f(folder.Path());
            QVERIFY(f.Start(size.preset, size.cardIndex));
            const StatusBarWidget& bar = f.window.StatusBarPart();
            // The room is worked out from the layout of this very window, because the message
            // field's width depends on the preset.
            const int room = StatusBarWidget::MessageRoom(bar.Layout().messageWidth);
            const double floor = f.window.FontPoints() * FitFloorShare;
            const auto texts = MessageTexts(f.ctx);
            // Guards against a test that passes because it had nothing to measure: if the
            // collection came back nearly empty, the list of cut texts would be empty too.
            QVERIFY(texts.size() >= 40);
            QStringList cut;
            for (const auto& [text, refusal] : texts) {
                // Prompts and refusals enter the bar by different calls, so each text takes the
                // path it takes in play.
                if (refusal)
                    f.window.ShowRefusalText(text);
                else
                    f.window.ShowStatusText(text);
                const FittedText& shown = bar.FittedMessage();
                // Four things must hold: nothing left out, the width within the room, the font not
                // below the floor, and the text equal to its translation. The hundredth of a point
                // allows for rounding: with a floor of 7.2 a size of 7.195 passes and 7.18 fails.
                if (shown.elided || shown.width > room || shown.font.pointSizeF() < floor - 0.01
                    || shown.text != Translated(text))
                    cut << QString("%1: \"%2\" (needs %3 of %4 px at its smallest)")
                               .arg(size.name, Translated(text))
                               .arg(QFontMetrics(shown.font).horizontalAdvance(Translated(text)))
                               .arg(room);
            }
            // Checked inside the loop, so the first size with a misfit ends the run for this
            // language, with all its cut texts in the message.
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        }
    }

    void everyRulesPanelLineAndBannerCountReadsWholeAtEverySize_data() { AddLanguages(); }
    void everyRulesPanelLineAndBannerCountReadsWholeAtEverySize() {
        QFETCH(QString, language);
        const Language catalog(language);
        QVERIFY2(catalog.installed && catalog.translates, qPrintable(language));
        TestProgramFolder folder;
        for (const SizeCase& size : sizeCases) {
            for (MeldRestriction restriction :
                { MeldRestriction::SameRankOnly, MeldRestriction::RunsOnly }) {
                WindowFixture f(folder.Path());
                // The rules are set before Start, so that the panel is first drawn with them and
                // its lines match the lists asked for below.
                f.ctx.prefs.rules = EveryRuleOn(restriction);
                QVERIFY(f.Start(size.preset, size.cardIndex));
                ScorePanels& panels = f.window.Panels();
                const int room = panels.RulesWidget()->width() - 4;
                QStringList cut;
                // The panel has two pages, one of rules and one of bonuses. The second pass turns
                // the page, and ShowingBonuses picks the list to expect, so it doesn't matter
                // which page comes up first.
                for (int page = 0; page < 2; ++page) {
                    if (page == 1)
                        panels.ToggleRulesPanel();
                    const auto expected = panels.ShowingBonuses()
                        ? ActiveBonusTexts(f.ctx.prefs.rules)
                        : ActiveRuleTexts(f.ctx.prefs.rules);
                    // The counts must agree before the loop below, which uses one index for both
                    // lists. A mismatch returns here instead of reading past the end.
                    QCOMPARE(panels.RulesLines().size(), expected.size());
                    // Lines set on two stay inside the panel.
                    if (panels.RulesBottom() > LogicalSize(panels.RulesWidget()->Image()).height())
                        cut << QString("%1: the lines run below the panel").arg(size.name);
                    for (std::size_t i = 0; i < expected.size(); ++i) {
                        const FittedText& line = panels.RulesLines()[i];
                        if (line.elided || line.width > room)
                            cut << QString("%1: \"%2\" (%3 of %4 px)")
                                       .arg(size.name, line.text)
                                       .arg(line.width)
                                       .arg(room);
                    }
                }
                QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
                // The other half of the rule: where no line was cut, the panel offers no tool tip.
                QVERIFY(panels.RulesWidget()->toolTip().isEmpty());
            }
            // A seven-figure count of games won stays inside its banner.
            WindowFixture f(folder.Path());
            f.ctx.state.GamesWon = { 1064000, 1 };
            QVERIFY(f.Start(size.preset, size.cardIndex));
            ScorePanels& panels = f.window.Panels();
            const FittedText& count = panels.BannerCount(0);
            // The banner leaves four pixels of its width free, as the rules panel does above.
            QVERIFY2(!count.elided && count.width <= panels.BannerWidget(0)->width() - 4,
                qPrintable(QString("%1: %2 of %3 px")
                               .arg(size.name)
                               .arg(count.width)
                               .arg(panels.BannerWidget(0)->width() - 4)));
            // Being narrow enough isn't proof that the number is whole, so the text is compared as
            // well. Spaces at the ends are trimmed from both sides, as they don't matter here.
            QCOMPARE(count.text.trimmed(), Translated(GamesWonText(1064000)).trimmed());
        }
    }

    void theCutAndExplainWindowsAndTheBarsButtonsHoldTheirTextsAtEverySize_data() {
        AddLanguages();
    }
    void theCutAndExplainWindowsAndTheBarsButtonsHoldTheirTextsAtEverySize() {
        QFETCH(QString, language);
        const Language catalog(language);
        QVERIFY2(catalog.installed && catalog.translates, qPrintable(language));
        TestProgramFolder folder;
        // Declared outside the loop over the sizes, unlike the lists of the two tests above: the
        // misfits of all sizes are reported together at the end.
        QStringList clipped;
        for (const SizeCase& size : sizeCases) {
            WindowFixture f(folder.Path());
            QVERIFY(f.Start(size.preset, size.cardIndex));
            GameState& s = f.ctx.state;
            s.DeckSize = 52;
            // Each outcome of the cut: the opponent starts, the player starts, a tie.
            for (const auto& [mine, theirs] : { std::pair { C(1, Hearts), C(13, Spades) },
                     std::pair { C(13, Spades), C(1, Hearts) },
                     std::pair { C(5, Clubs), C(5, Hearts) } }) {
                // The outcome is set by writing the two cards straight into the stock, slot 26 for
                // the user's and slot 13 for the opponent's, before the window is built. The tie
                // uses two fives, equal in rank and different in suit.
                s.StockPile[26] = mine;
                s.StockPile[13] = theirs;
                DealcutWindow cut(f.window, f.ctx);
                cut.show();
                clipped << ClippedTexts(cut, size.name);
                // The window is measured both before and after this click, so texts that change
                // with it are covered. The button is looked up by its object name, which must stay
                // the same for the click to reach it.
                QTest::mouseClick(cut.findChild<QPushButton*>("Command1"), Qt::LeftButton);
                clipped << ClippedTexts(cut, size.name);
            }
            // The Explain window as a turn begins and goes on, with "Read It" beside OK.
            f.ctx.prefs.SpeakToMe = true;
            for (TurnPhase phase : { TurnPhase::TakeCard, TurnPhase::MeldOrDiscard }) {
                for (bool lastDiscard : { false, true }) {
                    s.Phase = phase;
                    f.ctx.prefs.rules.MeldLastDiscard = lastDiscard;
                    // Built after the phase and the rule are set, once for each of their four
                    // combinations. It is never shown; ClippedTexts can measure it all the same.
                    WizardWindow explain(f.ctx, &f.window);
                    clipped << ClippedTexts(explain, size.name);
                }
            }
            // The start and stop buttons of the status bar.
            const StatusBarWidget& bar = f.window.StatusBarPart();
            // The two flags are opposite in each pass: first the game waits to be started, then
            // the automatic player runs. They are written directly, so the empty message is sent
            // to have the bar fit its button anew before it is read.
            for (bool waiting : { true, false }) {
                f.ctx.flow.WaitingForStart = waiting;
                f.ctx.autoPlay.AutoPlayerRunning = !waiting;
                f.window.ShowStatusText("");
                if (bar.FittedButton().elided)
                    clipped << QString("%1: the bar's button \"%2\"")
                                   .arg(size.name, bar.FittedButton().text);
            }
            f.ctx.flow.WaitingForStart = f.ctx.autoPlay.AutoPlayerRunning = false;
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    }

    // Every text between "‹" and "›" in a catalog made for the test: a menu, prompt, refusal,
    // field or name of the table shown without them never went through the catalog.
    // The Distribution window names its rows and columns with the letters of the language its
    // help is in; a row letter of two stands whole beside the picture.
    void theDistributionWindowsLettersAreThoseOfItsLanguage_data() {
        // The row letters are parted by one space and the court letters by two. The test splits
        // and replaces on these spaces, so their number matters.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("courts");
        QTest::newRow("en") << "en"
                            << "C D S H"
                            << "J  Q  K  A  J";
        QTest::newRow("de") << "de"
                            << "Kr Ka P H"
                            << "B  D  K  A  J";
        QTest::newRow("fr") << "fr"
                            << "T Ca P C\u0153"
                            << "V  D  R  A  J";
    }
    void theDistributionWindowsLettersAreThoseOfItsLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, rows);
        QFETCH(QString, courts);
        const Language catalog(language);
        QVERIFY2(catalog.installed && catalog.translates, qPrintable(language));
        TestProgramFolder folder;
        WindowFixture f(folder.Path());
        QVERIFY(f.Start(WindowPreset::W1280, 3));
        // The rule and the round number must be in place before DealRound, and the window comes
        // after it, so that it is built on a dealt round.
        f.ctx.prefs.rules.Persian = true;
        f.ctx.state.RoundNumber = 1;
        DealRound(f.ctx);
        CardDistWindow window(f.ctx, &f.window, f.window.FontPoints());
        // The heading sets a blank line between letters, so each space becomes two line breaks.
        // The accessible name keeps them on one line with two spaces instead: "Kr Ka P H" is read
        // as "Kr  Ka  P  H".
        QCOMPARE(window.RowHeading()->text(), QString(rows).replace(' ', "\n\n"));
        QCOMPARE(
            QAccessible::queryAccessibleInterface(window.RowHeading())->text(QAccessible::Name),
            QString(rows).replace(' ', "  "));
        QVERIFY2(window.ColumnHeading()->text().endsWith(" 10  " + courts),
            qPrintable(window.ColumnHeading()->text()));
        // Each row name is measured with a space after it and must end before the picture starts.
        // This catches a name of two letters, such as "Ka", that would run into the picture.
        const QFontMetrics metrics(window.RowHeading()->font());
        for (const QString& letter : rows.split(' '))
            QVERIFY2(window.RowHeading()->x() + metrics.horizontalAdvance(letter + ' ')
                    <= window.Picture()->x(),
                qPrintable(letter));
        const QStringList clipped = ClippedTexts(window, language);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    }

    void theMenusTheStatusBarAndTheTablesNamesAllGoThroughTheCatalog() {
        QVERIFY(InstallTranslations(QStringLiteral("xx"), QStringLiteral(QUORVANE_PSEUDO_DIR)));
        // Looks at the two ends only, so "‹Sort›" passes, while "‹Round› 3", with a part added
        // outside the catalog, is reported.
        auto marked = [](const QString& text) {
            return text.startsWith(QChar(0x2039)) && text.endsWith(QChar(0x203A));
        };
        QStringList unmarked;
        TestProgramFolder folder;
        WindowFixture f(folder.Path());
        QVERIFY(f.Start(WindowPreset::W1280, 3));
        AppState app;
        MenuBuilder menus(f.ctx, f.profile, app, &f.window);
        QList<QMenu*> open { menus.Popup() };
        for (QAction* action : menus.Bar()->actions())
            open << action->menu();
        for (const QMenu* menu : open) {
            // The popup's own title is exempt, but its items are checked below like those of the
            // bar's menus.
            if (!marked(menu->title()) && menu != menus.Popup())
                unmarked << "menu " + menu->title();
            // Separators and items without text have nothing to translate. The ampersand is taken
            // out first, since one standing before the opening mark would hide it from the check.
            for (const QAction* action : menu->actions())
                if (!action->isSeparator() && !action->text().isEmpty()
                    && !marked(QString(action->text()).remove('&')))
                    unmarked << "menu item " + action->text();
        }
        const StatusBarWidget& bar = f.window.StatusBarPart();
        for (const auto& [text, refusal] : MessageTexts(f.ctx)) {
            if (refusal)
                f.window.ShowRefusalText(text);
            else
                f.window.ShowStatusText(text);
            if (!marked(bar.FittedMessage().text))
                unmarked << "status " + bar.FittedMessage().text;
        }
        for (const QString& field : bar.FieldTexts())
            if (!marked(field))
                unmarked << "field " + field;
        // Dealt only now, so that the areas and the hand have cards to name. The phase is then
        // written directly, and the redraw brings the table in line with it.
        f.ctx.state.RoundNumber = 1;
        DealRound(f.ctx);
        f.ctx.state.Phase = TurnPhase::TakeCard;
        f.window.RedrawTable();
        for (TableArea area : { TableArea::DeckBox, TableArea::DiscardArea, TableArea::PlayerArea,
                 TableArea::OpponentArea, TableArea::MeldArea }) {
            QAccessibleInterface* place
                = QAccessible::queryAccessibleInterface(f.window.Area(area));
            if (!marked(place->text(QAccessible::Name)))
                unmarked << "table " + place->text(QAccessible::Name);
        }
        for (const QString& card : ChildNames(f.window.Area(TableArea::PlayerArea)))
            if (!marked(card))
                unmarked << "card " + card;
        // A card selected and put back is told as one text, with the card's name translated.
        Hand& hand = f.ctx.state.PlayerHand;
        // Refreshed once before the loop, so that the notices read below come from the changes to
        // slot 1.
        f.window.Keyboard().Refresh();
        for (const bool on : { true, false }) {
            hand.SetSelected(1, on);
            f.window.Keyboard().Refresh();
            const QString notice
                = QAccessible::queryAccessibleInterface(f.window.Keyboard().Notices())
                      ->text(QAccessible::Name);
            // The card's name is already marked when it is put into the sentence, so the marks
            // nest: "‹‹name› selected›". A sentence pieced together from parts would not match.
            const QString told
                = QString(on ? "\u2039%1 selected\u203A" : "\u2039%1 deselected\u203A")
                      .arg(Translated(CardName(hand[1])));
            if (notice != told || !marked(Translated(CardName(hand[1]))))
                unmarked << "notice " + notice;
        }
        // The status bar icons' tips, each as the pointer rests on it.
        AreaWidget* barArea = f.window.StatusBar();
        const StatusBarLayout& l = bar.Layout();
        for (int icon = 1; icon <= 6; ++icon) {
            const QPoint onIcon(l.IconX(icon) + 4, l.cell / 2 + 2);
            SendMouse(barArea, QEvent::MouseMove, onIcon, Qt::NoButton, Qt::NoButton);
            // First the icon must be known as hovered, then its tip must have a text. Both are
            // polled for up to three seconds, as the tip need not be there at once.
            QTRY_COMPARE_WITH_TIMEOUT(bar.HoveredIcon(), icon, 3000);
            QTRY_VERIFY_WITH_TIMEOUT(!bar.IconTipText().isEmpty(), 3000);
            if (!marked(bar.IconTipText().trimmed()))
                unmarked << "tip " + bar.IconTipText();
            // The pointer is made to leave after each icon, so the next one starts from a bar with
            // nothing hovered.
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(barArea, &leave);
        }
        // Removed before the last check, because a failing QVERIFY2 returns at once and would
        // leave the marked catalog installed for the tests that follow.
        RemoveTranslations();
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join('\n')));
    }

    void aTextTooLongEvenWhenSmallIsCutAndWholeInItsToolTip() {
        TestProgramFolder folder;
        WindowFixture f(folder.Path());
        QVERIFY(f.Start());
        // Three hundred of a very wide letter can't fit the message field even at the smallest
        // size, and having no translation they are shown as they are.
        const std::string text(300, 'W');
        f.window.ShowRefusalText(text);
        const StatusBarWidget& bar = f.window.StatusBarPart();
        QVERIFY(bar.FittedMessage().elided);
        // The cut text ends in the single ellipsis character U+2026, not in three dots, and must
        // itself still fit the field.
        QVERIFY(bar.FittedMessage().text.endsWith(QChar(0x2026)));
        QVERIFY(
            bar.FittedMessage().width <= StatusBarWidget::MessageRoom(bar.Layout().messageWidth));
        // Over the message field the whole text is the tip; over the icons it is not.
        const StatusBarLayout& l = bar.Layout();
        SendMouse(f.window.StatusBar(), QEvent::MouseMove, QPoint(l.messageX + 10, l.cell / 2 + 2),
            Qt::NoButton, Qt::NoButton);
        QCOMPARE(f.window.StatusBar()->toolTip(), QString::fromStdString(text));
        SendMouse(f.window.StatusBar(), QEvent::MouseMove, QPoint(l.IconX(1) + 3, l.cell / 2 + 2),
            Qt::NoButton, Qt::NoButton);
        QVERIFY(f.window.StatusBar()->toolTip().isEmpty());
    }
};

QTEST_MAIN(TableTextsTest)
#include "TableTextsTest.moc"
