/*
 * Runs each missing-file or missing-font notice on a fresh TestGame and reads the result back from
 * the recorded dialogs, preferences and beeps. The file notices share one table of cases, since
 * they differ in wording and in which effect preference they clear. The font notice has its own
 * test because its beep depends on the NoBell preference.
 */
#include "game/TableNotices.h"

#include "support/FakePorts.h"

#include <functional>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

TEST(TableNotices, TellTheUserWhatIsMissingAndSwitchOffOnlyItsEffect) {
    struct Case {
        const char* name;
        std::function<void(GameContext&)> notice;
        const char* title;
        const char* text;
        bool tableEffect; // the settings after the notice, both on before
        bool matEffect;
        int beeps;
    };
    const Case cases[] = {
        { "card sheet", [](GameContext& c) { NoticeMissingCardSheet(c, "Cards/Huge.png"); },
            "Quorvane Cannot Change Card Size", "Cannot find file: Cards/Huge.png", true, true, 0 },
        { "window effect", [](GameContext& c) { NoticeMissingTableEffect(c, "Effects/Oak.wmf"); },
            "Missing Main Effect File",
            "Can no longer find file: Effects/Oak.wmf\n\nAdjust Screen Preferences.", false, true,
            0 },
        { "mat effect", [](GameContext& c) { NoticeMissingMatEffect(c, "Effects/Felt.wmf"); },
            "Missing Table Effect File",
            "Can no longer find  file: Effects/Felt.wmf\n\nAdjust Screen Preferences.", true, false,
            0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        // Both flags start on, so a notice that cleared the wrong one, or both, would show up
        // below.
        g.ctx.prefs.TableEffect = g.ctx.prefs.MatEffect = true;
        c.notice(g.ctx);
        // The check has to stop the test here, because shown[0] is read next and must exist.
        ASSERT_EQ(g.dialogs.shown.size(), 1u);
        EXPECT_EQ(g.dialogs.shown[0].title, c.title);
        EXPECT_EQ(g.dialogs.shown[0].text, c.text);
        EXPECT_EQ(g.dialogs.shown[0].captions[0], "OK");
        EXPECT_EQ(g.ctx.prefs.TableEffect, c.tableEffect);
        EXPECT_EQ(g.ctx.prefs.MatEffect, c.matEffect);
        EXPECT_EQ(g.sounds.beeps, c.beeps);
    }
}

TEST(TableNotices, MissingFontsRingTheBellUnlessItIsOff) {
    // The dialog appears either way; NoBell takes away just the beep, 1 with false and 0 with
    // true.
    for (const bool noBell : { false, true }) {
        TestGame g;
        g.ctx.prefs.NoBell = noBell;
        NoticeMissingFonts(g.ctx);
        ASSERT_EQ(g.dialogs.shown.size(), 1u);
        EXPECT_EQ(g.dialogs.shown[0].title, "Quorvane Error - Cannot adjust font");
        EXPECT_NE(g.dialogs.shown[0].text.find("\"Small Fonts\""), std::string::npos);
        EXPECT_EQ(g.sounds.beeps, noBell ? 0 : 1);
    }
}
