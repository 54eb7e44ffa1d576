/*
 * Runs the preferences session through whole openings without a window: fill it from the settings
 * in force, change its controls, then apply, confirm or cancel. The session holds the pending
 * values and the game context the live ones, and the tests compare the two around each step.
 * Redraw and music requests go to a fake that writes into the game's own event log, in order with
 * the view and speech entries. Open must come before a change, because it refills the session and
 * empties that log.
 */
#include "prefs/PreferencesSession.h"

#include "support/FakePorts.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Turns a request into a text entry with a "prefs:" prefix, which tells it from the entries of the
// game's other fakes.
class RecordingEffects : public PreferencesEffects {
public:
    explicit RecordingEffects(EventLog& log)
        : log_(log) { }
    long DisplayColours() override { return colours; }
    void ReloadTableEffect() override { Log("ReloadTableEffect"); }
    void ReloadMatEffect() override { Log("ReloadMatEffect"); }
    void Redraw3DBorders() override { Log("Redraw3DBorders"); }
    void RedrawStatusBar() override { Log("RedrawStatusBar"); }
    void ReloadCardBack() override { Log("ReloadCardBack"); }
    void RelayoutOpponentArea() override { Log("RelayoutOpponentArea"); }
    void RedrawScoreSheet() override { Log("RedrawScoreSheet"); }
    void RedrawRulesPanel() override { Log("RedrawRulesPanel"); }
    void ShowColours() override { Log("ShowColours"); }
    void RebuildTable() override { Log("RebuildTable"); }
    // The arguments go into the entry, so a wrong file, method or state fails the comparison:
    // switching music off gives "prefs:StartMusic(/music/a.mid,2,off)".
    void StartMusic(const std::string& file, int method, bool on) override {
        Log("StartMusic(" + file + "," + std::to_string(method) + "," + (on ? "on" : "off") + ")");
    }
    void PlayMusicTest(const std::string& file) override { Log("PlayMusicTest(" + file + ")"); }
    void StopMusic() override { Log("StopMusic"); }
    void ResumeMusic(const std::string& piece) override { Log("ResumeMusic(" + piece + ")"); }

    long colours = 16777216;

private:
    void Log(const std::string& entry) { log_.push_back("prefs:" + entry); }
    EventLog& log_;
};

class PreferencesSessionTest : public ::testing::Test {
public:
    // The music file is set because a session without one refuses to switch music on, and the
    // player's name decides which settings section a save goes to.
    PreferencesSessionTest() {
        game.profile.CurrentPlayer = "Bob";
        game.ctx.prefs.Music = "/music/a.mid";
        game.ctx.state.NoRound = false; // a round in play
        game.ctx.state.Phase = TurnPhase::TakeCard;
    }
    // Reuses the same session object, so a second call in a test also shows that what belonged to
    // the last opening is forgotten. The log is emptied last, which leaves out anything logged
    // while filling.
    void Open() {
        FillPreferences(game.ctx, game.profile, session);
        game.log.clear();
    }
    // The user ticks or clears a box, as the window reports it.
    void Click(int box) {
        // The box is flipped first because ClickOption gets only its index and finds the new state
        // in the session. It may flip the box back, as it does with box 4 when no music file is
        // chosen.
        session.boxes.checked[box] = !session.boxes.checked[box];
        ClickOption(game.ctx, session, box, effects);
    }
    // What Apply asked for, beyond the rules panel every Apply redraws.
    std::vector<std::string> Applied() {
        game.log.clear();
        ApplyPreferences(game.ctx, game.profile, session, effects);
        std::vector<std::string> out;
        for (const std::string& e : game.log) {
            // rfind with position 0 can match only at the start, so this is a prefix test. Other
            // entries, such as "speech:purge", are left out, and the order of the rest is kept.
            const bool asked = (e.rfind("prefs:", 0) == 0 && e != "prefs:RedrawRulesPanel")
                || e.rfind("view:RedrawHand", 0) == 0 || e.rfind("view:LayoutMelds", 0) == 0
                || e.rfind("speak:", 0) == 0;
            if (asked)
                out.push_back(e);
        }
        return out;
    }

    // Must be declared before effects, which binds to game.log while the members are built in
    // order of declaration.
    TestGame game;
    RecordingEffects effects { game.log };
    PreferencesSession session;
};

// Runs Apply once for each row and compares the full ordered list of requests, so an extra redraw
// fails as surely as a missing one.
TEST_F(PreferencesSessionTest, EachChangeAsksForItsOwnRedraw) {
    struct Row {
        const char* what;
        std::function<void(PreferencesSessionTest&)> change;
        std::vector<std::string> asked;
    };
    const Row rows[] {
        { "nothing", [](auto&) {}, {} },
        { "table effect", [](auto& t) { t.Click(1); }, { "prefs:ReloadTableEffect" } },
        { "table effect file", [](auto& t) { t.session.pending.tableEffectFile = "/x.png"; },
            { "prefs:ReloadTableEffect" } },
        { "mat effect", [](auto& t) { t.Click(2); }, { "prefs:ReloadMatEffect" } },
        { "3D borders", [](auto& t) { t.Click(3); }, { "prefs:Redraw3DBorders" } },
        { "music off", [](auto& t) { t.Click(4); }, { "prefs:StartMusic(/music/a.mid,2,off)" } },
        { "play method", [](auto& t) { t.session.pending.playMethod = 1; },
            { "prefs:StartMusic(/music/a.mid,1,on)" } },
        { "speech off", [](auto& t) { t.Click(6); }, { "speak:I will be silent" } },
        { "status messages", [](auto& t) { t.Click(10); }, { "prefs:RedrawStatusBar" } },
        { "true corners", [](auto& t) { t.Click(17); }, { "prefs:ReloadCardBack" } },
        { "standard back", [](auto& t) { t.session.pending.standardBack = 4; },
            { "prefs:ReloadCardBack" } },
        { "overlapping melds", [](auto& t) { t.Click(18); }, { "view:LayoutMelds(plain)" } },
        { "no sorting", [](auto& t) { t.Click(23); }, { "view:RedrawHand(player)" } },
        { "aces sorted low", [](auto& t) { t.Click(24); },
            { "view:RedrawHand(player)", "view:RedrawHand(opponent)" } },
        { "opponent face up", [](auto& t) { t.Click(30); }, { "view:RedrawHand(opponent)" } },
        { "opponent tint", [](auto& t) { t.Click(32); }, { "view:LayoutMelds(plain)" } },
        { "Persian deck", [](auto& t) { t.Click(34); },
            // The ace options it clears change the sorting too.
            {} },
        { "best of seven", [](auto& t) { t.Click(36); }, { "prefs:RedrawScoreSheet" } },
        { "simplified scoring", [](auto& t) { t.Click(37); },
            { "prefs:RedrawStatusBar", "prefs:RedrawScoreSheet" } },
        { "title-bar scores", [](auto& t) { t.Click(48); },
            { "prefs:RedrawStatusBar", "prefs:RelayoutOpponentArea" } },
        { "skill", [](auto& t) { t.session.pending.skill = 5; }, {} },
        { "a colour", [](auto& t) { t.session.edited[0].back = 0x123456; },
            { "prefs:ShowColours" } },
        { "card size with a colour",
            [](auto& t) {
                // Both changes are made, yet one RebuildTable is expected and no ShowColours: the
                // rebuild covers the colour, which on its own asks for ShowColours.
                t.session.pending.cardSize = 1;
                t.session.edited[0].back = 0x123456;
            },
            { "prefs:RebuildTable" } },
        { "window size", [](auto& t) { t.session.pending.windowChoice = 2; },
            { "prefs:RebuildTable" } },
    };
    for (const Row& row : rows) {
        // The row before has applied its change to the live preferences, so they go back to
        // defaults before the session is filled again.
        game.ctx.prefs = Preferences {};
        game.ctx.prefs.Music = "/music/a.mid";
        Open();
        row.change(*this);
        EXPECT_EQ(Applied(), row.asked) << row.what;
        EXPECT_FALSE(session.applyEnabled) << row.what;
        // After Apply the session's snapshot must match the live preferences; otherwise a second
        // Apply would repeat the same requests.
        EXPECT_EQ(FindChanges(game.ctx, session), ChangeFlags {}) << row.what << ": snapshot";
    }
}

TEST_F(PreferencesSessionTest, ApplyTakesTheControlsInAndSavesThem) {
    Open();
    session.pending.skill = 4;
    session.pending.cardSize = 3;
    session.edited[0].back = 0x102030;
    Click(44);
    Click(43);
    ControlChanged(session);
    ASSERT_TRUE(session.applyEnabled);
    // Nothing of it is in force before Apply: the title bar still names the old skill.
    EXPECT_EQ(game.ctx.prefs.OpponentSkill, SkillLevel::Standard);
    ApplyPreferences(game.ctx, game.profile, session, effects);
    const Preferences& p = game.ctx.prefs;
    EXPECT_EQ(p.OpponentSkill, SkillLevel::Champion);
    EXPECT_EQ(p.CardSize, 3);
    EXPECT_TRUE(p.rules.TwoClubs);
    EXPECT_EQ(p.rules.RestrictMelds, MeldRestriction::RunsOnly);
    // The rebuild does not leave the edited colours behind: they are committed with it.
    EXPECT_EQ(p.MainTableColor, 0x102030);
    EXPECT_EQ(session.committed[0].back, 0x102030);
    const auto saved = game.settings.SectionOf("Bob");
    EXPECT_EQ(saved.at("OpponentSkill"), "4");
    EXPECT_EQ(saved.at("TwoClubs"), "-1");
    EXPECT_EQ(saved.at("CardSize"), "3");
}

// The result of PreferencesOk tells the caller whether to deal anew. It is true for boxes 34 and
// 35, which change the deal, and false for 37, which changes the scoring.
TEST_F(PreferencesSessionTest, OkDealsAnewOnlyAfterADealOptionChanged) {
    Open();
    Click(35);
    EXPECT_TRUE(PreferencesOk(game.ctx, game.profile, session, effects));
    EXPECT_TRUE(game.ctx.prefs.rules.Deal7Cards);
    // The next opening starts clean.
    Open();
    // Deal7Cards is still on from the first opening, but the new snapshot already includes it, so
    // it no longer counts as a change.
    Click(37);
    EXPECT_FALSE(PreferencesOk(game.ctx, game.profile, session, effects));
    // An Apply of this opening counts for OK, even when OK finds nothing more to apply.
    Open();
    Click(34);
    ApplyPreferences(game.ctx, game.profile, session, effects);
    EXPECT_TRUE(PreferencesOk(game.ctx, game.profile, session, effects));
    // Waiting for the start of a deal, the new rules simply wait for it.
    Open();
    // Turns the same box back again, which is another change of the deal; only WaitingForStart
    // makes the answer false.
    Click(34);
    game.ctx.flow.WaitingForStart = true;
    EXPECT_FALSE(PreferencesOk(game.ctx, game.profile, session, effects));
}

// Colour previews, speech options and the music test take effect before any Apply, so Cancel has
// to undo them itself.
TEST_F(PreferencesSessionTest, CancelTakesBackPreviewsTestsAndSpeech) {
    // The piece playing when the window opens; Cancel must resume this one, not b.mid, which the
    // test plays in between.
    game.ctx.ports.music.player.NowPlaying = "/music/a.mid";
    Open();
    const Colour table = game.ctx.prefs.MainTableColor;
    session.edited[0].back = 0x00FF00;
    PreviewColours(game.ctx, session, effects);
    EXPECT_EQ(game.ctx.prefs.MainTableColor, 0x00FF00);
    SetSpeechOption(game.ctx, session, 0, 2);
    EXPECT_EQ(game.ctx.prefs.WinSpeechPitch, 50);
    session.pending.music = "/music/b.mid";
    ToggleMusicTest(session, effects);
    EXPECT_TRUE(session.musicTestPlaying);
    game.log.clear();
    CancelPreferences(game.ctx, session, effects);
    EXPECT_EQ(game.ctx.prefs.MainTableColor, table);
    EXPECT_EQ(game.ctx.prefs.WinSpeechPitch, 150);
    EXPECT_TRUE(game.Logged("prefs:ShowColours"));
    EXPECT_TRUE(game.Logged("prefs:StopMusic"));
    EXPECT_TRUE(game.Logged("prefs:ResumeMusic(/music/a.mid)"));
    EXPECT_TRUE(game.Logged("speech:purge"));

    // Without a preview or a test nothing is redrawn or replayed.
    Open();
    session.edited[0].back = 0x00FF00;
    CancelPreferences(game.ctx, session, effects);
    EXPECT_FALSE(game.Logged("prefs:ShowColours"));
    EXPECT_FALSE(game.Logged("prefs:ResumeMusic(/music/a.mid)"));
    EXPECT_EQ(game.ctx.prefs.MainTableColor, table);
}

// StartOverColours goes back to the colours in force when the window opened and puts them into the
// live preferences as well; DefaultColours changes the session's edited values and enables Apply,
// but shows nothing.
TEST_F(PreferencesSessionTest, StartOverAndDefaultsResetTheEditedColours) {
    game.ctx.prefs.MatColor = 0x0A0B0C;
    Open();
    session.edited[1].back = 0x111111;
    PreviewColours(game.ctx, session, effects);
    StartOverColours(game.ctx, session, effects);
    EXPECT_EQ(session.edited[1].back, 0x0A0B0C);
    EXPECT_EQ(game.ctx.prefs.MatColor, 0x0A0B0C);
    game.log.clear();
    DefaultColours(game.profile, session);
    EXPECT_EQ(session.edited[1].back, game.profile.Defaults.MatColor);
    EXPECT_FALSE(game.Logged("prefs:ShowColours")); // nothing shows until Preview or Apply
    EXPECT_TRUE(session.applyEnabled);
}

// The same call starts and stops the test. musicTested stays true after the stop, so the session
// still knows that a test took place.
TEST_F(PreferencesSessionTest, MusicTestBecomesStopAndBack) {
    Open();
    ToggleMusicTest(session, effects);
    EXPECT_TRUE(session.musicTestPlaying);
    EXPECT_TRUE(game.Logged("prefs:PlayMusicTest(/music/a.mid)"));
    ToggleMusicTest(session, effects);
    EXPECT_FALSE(session.musicTestPlaying);
    EXPECT_TRUE(session.musicTested);
}

// TestSpeech uses the pending voice and ignores the SpeakToMe switch, without writing either into
// the live preferences.
TEST_F(PreferencesSessionTest, TheSpeechTestSpeaksWithTheVoiceInTheBoxEvenWithSpeechOff) {
    game.ctx.prefs.SpeakToMe = false;
    game.ctx.prefs.WinSpeechFont = "/speech/old.voice";
    Open();
    session.pending.speechFont = "/speech/new.voice";
    TestSpeech(game.ctx, session);
    EXPECT_EQ(game.speech.spoken, std::vector<std::string> { "Testing 1 2 3" });
    EXPECT_TRUE(game.Logged("speech:open /speech/new.voice"));
    EXPECT_FALSE(game.ctx.prefs.SpeakToMe);
    EXPECT_EQ(game.ctx.prefs.WinSpeechFont, "/speech/old.voice");
    // Applied, the engine opens afresh for the next phrase.
    game.log.clear();
    ApplyPreferences(game.ctx, game.profile, session, effects);
    EXPECT_TRUE(game.Logged("speech:purge"));
    EXPECT_EQ(game.ctx.prefs.WinSpeechFont, "/speech/new.voice");
}

// Both the table effect and a custom back can raise the warning, and a new Open allows it once
// more.
TEST_F(PreferencesSessionTest, TheColourWarningShowsOncePerOpeningOnA16ColourDisplay) {
    effects.colours = 16;
    game.ctx.prefs.MatEffect = true;
    game.ctx.prefs.TableEffect = false;
    Open();
    Click(1);
    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    EXPECT_EQ(game.dialogs.shown[0].title, "Color Display Warning");
    // Off and on again: the second turning on would warn a second time if the session did not
    // remember the first.
    Click(1);
    Click(1);
    EXPECT_EQ(game.dialogs.shown.size(), 1u);
    Open();
    ChooseCustomBack(game.ctx, session, effects, true);
    EXPECT_EQ(game.dialogs.shown.size(), 2u);
    // Today's displays never see it.
    effects.colours = 16777216;
    Open();
    ChooseCustomBack(game.ctx, session, effects, true);
    Click(1);
    EXPECT_EQ(game.dialogs.shown.size(), 2u);
}

TEST_F(PreferencesSessionTest, MusicCannotBeEnabledWithoutAFile) {
    game.ctx.prefs.MusicOn = false;
    game.ctx.prefs.Music.clear();
    Open();
    Click(4);
    EXPECT_FALSE(session.boxes.checked[4]);
    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    EXPECT_EQ(game.dialogs.shown[0].title, "Cannot Enable Music");
    EXPECT_EQ(game.dialogs.shown[0].text, "Select music file before enabling music.");
}

// A box shown off for lack of a device must not be read back as the player's choice.
TEST_F(PreferencesSessionTest, BoxesOfAMissingDeviceShowOffButKeepTheirSetting) {
    game.sounds.waveAvailable = false;
    game.music.midiAvailable = false;
    Open();
    EXPECT_FALSE(session.boxes.checked[5]);
    EXPECT_FALSE(session.boxes.checked[6]);
    EXPECT_FALSE(session.boxes.checked[4]);
    // An unrelated change, so that Apply has something to take in while the three boxes still show
    // off.
    Click(44);
    ApplyPreferences(game.ctx, game.profile, session, effects);
    EXPECT_TRUE(game.ctx.prefs.SoundEnabled);
    EXPECT_TRUE(game.ctx.prefs.SpeakToMe);
    EXPECT_TRUE(game.ctx.prefs.MusicOn);
}

TEST_F(PreferencesSessionTest, BestOfSevenGreysOutOnceTheGameIsPastIt) {
    game.ctx.state.GameTotal.opponent = 520;
    Open();
    EXPECT_FALSE(session.boxes.enabled[36]);
}

} // namespace
