/*
 * Checks the window for choosing a player or a skill level through its data. ShapeOf gives the
 * fixed captions and buttons of a mode, while ChoiceWindowState keeps what changes: the options,
 * the choice, the add frame and which buttons work. The state is handed its list of names, so a
 * test that adds or removes a player passes the new list in. AddNewPlayer is tested apart from it,
 * against a roster in a temporary folder, and SetOpponentSkill against a fake game.
 */
#include "players/ChoiceWindow.h"

#include "players/Roster.h"
#include "ports/CommandWindows.h"
#include "prefs/PlayerProfile.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

TEST(ChoiceWindow, EachModeHasItsShape) {
    struct Case {
        ChoiceMode mode;
        std::string title, frame, ok;
        // The rows are filled by position, so the order of these four flags must match the values
        // in the table.
        bool cancel, remove, add, checks;
        // Heights are in twips, 1440 to the inch, so 4365 is about 3 inches.
        int help, height;
        std::string speech;
        ChoiceButton pointer;
    };
    const Case cases[] = {
        { ChoiceMode::AutoPlayer, "AutoPlayer", "Select Skill Level", "OK", true, false, false,
            true, HelpTopic::AutoPlayerSkill, 4120, "Select autoplayer skill.",
            ChoiceButton::Cancel },
        { ChoiceMode::OpponentSkill, "Opponent Skill Level", "Select Skill Level", "OK", false,
            false, false, false, HelpTopic::OpponentSkill, 3795, "Select opponent skill.",
            ChoiceButton::Ok },
        { ChoiceMode::StartUp, "Select Player", "Select Player Name", "Select", false, false, true,
            false, HelpTopic::Players, 4365, "Select next player.", ChoiceButton::Ok },
        { ChoiceMode::ChangePlayers, "Change Players", "Select Player Name", "Switch", true, true,
            true, false, HelpTopic::Players, 4365, "Select next player.", ChoiceButton::Cancel },
    };
    for (const Case& c : cases) {
        const ChoiceWindowShape shape = ShapeOf(c.mode);
        // The height is read from the state and not from the shape, because it grows while the add
        // frame is open.
        const ChoiceWindowState state(c.mode, { "Ann" }, "Ann", 2);
        EXPECT_EQ(shape.title, c.title);
        EXPECT_EQ(shape.frameCaption, c.frame) << c.title;
        EXPECT_EQ(shape.okCaption, c.ok) << c.title;
        EXPECT_EQ(shape.cancelShown, c.cancel) << c.title;
        EXPECT_EQ(shape.removeShown, c.remove) << c.title;
        EXPECT_EQ(shape.addShown, c.add) << c.title;
        EXPECT_EQ(shape.checkBoxesShown, c.checks) << c.title;
        EXPECT_EQ(shape.helpTopic, c.help) << c.title;
        EXPECT_EQ(state.HeightTwips(), c.height) << c.title;
        EXPECT_EQ(shape.speech, c.speech) << c.title;
        EXPECT_EQ(shape.pointerTarget, c.pointer) << c.title;
    }
}

TEST(ChoiceWindow, SkillModesListEveryLevelAndTheOpponentsIsChosen) {
    const ChoiceWindowState opponent(ChoiceMode::OpponentSkill, {}, "Ann", 4);
    ASSERT_EQ(opponent.Options().size(), static_cast<std::size_t>(kSkillLevelCount));
    // An option's index is the skill level itself, so the selected index can be used as the level
    // without a lookup.
    for (int level = 0; level < kSkillLevelCount; ++level)
        EXPECT_EQ(opponent.Options()[static_cast<std::size_t>(level)].caption, SkillName(level));
    EXPECT_EQ(opponent.Selected(), 4);
    EXPECT_EQ(opponent.DefaultButton(), ChoiceButton::Ok);
    EXPECT_TRUE(opponent.OkEnabled());

    // Names the last level outright; the loop above compares against SkillName and would accept
    // whatever that returns.
    EXPECT_EQ(opponent.Options().back().caption, "Grandmaster");

    // The AutoPlayer plays the user's hand at every level, Grandmaster too.
    ChoiceWindowState autoPlayer(ChoiceMode::AutoPlayer, {}, "Ann", 4);
    ASSERT_EQ(autoPlayer.Options().size(), static_cast<std::size_t>(kSkillLevelCount));
    for (int level = 0; level < kSkillLevelCount; ++level)
        EXPECT_EQ(autoPlayer.Options()[static_cast<std::size_t>(level)].caption, SkillName(level));
    // -1 means nothing is chosen. The same level 4 was passed in as for the opponent, but this
    // mode does not preselect it, so OK waits for a choice.
    EXPECT_EQ(autoPlayer.Selected(), -1);
    EXPECT_EQ(autoPlayer.DefaultButton(), ChoiceButton::Cancel);
    EXPECT_FALSE(autoPlayer.OkEnabled()); // no level chosen yet
    autoPlayer.Select(5);
    EXPECT_EQ(autoPlayer.Selected(), 5);
    EXPECT_TRUE(autoPlayer.OkEnabled());
    EXPECT_FALSE(autoPlayer.RemoveEnabled());
}

TEST(ChoiceWindow, PlayerOptionsFillTwelveSlotsAndTheCurrentPlayerCannotBeChosen) {
    ChoiceWindowState state(ChoiceMode::ChangePlayers, { "Ann", "Bob", "Player" }, "Bob", 2);
    const auto& options = state.Options();
    ASSERT_EQ(options.size(), 12u);
    EXPECT_EQ(options[0].caption, "Ann");
    EXPECT_TRUE(options[0].enabled);
    EXPECT_FALSE(options[1].enabled);
    EXPECT_TRUE(options[2].enabled);
    // The three names take slots 0 to 2; the nine left over are shown but cannot be chosen.
    for (std::size_t i = 3; i < 12; ++i) {
        EXPECT_EQ(options[i].caption, "(Unused)");
        EXPECT_FALSE(options[i].enabled);
    }
    EXPECT_FALSE(state.OkEnabled());
    EXPECT_FALSE(state.RemoveEnabled());
    EXPECT_TRUE(state.AddEnabled());
    EXPECT_EQ(state.DefaultButton(), ChoiceButton::Cancel);

    // Selecting a disabled option changes nothing, so the choice is still -1 after both calls.
    state.Select(1); // Bob, the current player
    state.Select(5); // unused
    EXPECT_EQ(state.Selected(), -1);
    EXPECT_FALSE(state.OkEnabled());
    state.Select(2);
    EXPECT_EQ(state.Selected(), 2);
    EXPECT_TRUE(state.OkEnabled());
    EXPECT_TRUE(state.RemoveEnabled());

    // At start-up nobody plays yet, whatever name the game holds; the chosen option makes its
    // button the default.
    ChoiceWindowState startUp(ChoiceMode::StartUp, { "Ann", "Player" }, "Player", 2);
    EXPECT_TRUE(startUp.Options()[1].enabled);
    // With no option chosen, Add is the default here, where the Change Players window has Cancel.
    EXPECT_EQ(startUp.DefaultButton(), ChoiceButton::Add);
    startUp.Select(0);
    EXPECT_EQ(startUp.DefaultButton(), ChoiceButton::Ok);
}

TEST(ChoiceWindow, AddingAndRemovingSetTheButtonsAndDone) {
    ChoiceWindowState state(ChoiceMode::ChangePlayers, { "Ann", "Player" }, "Player", 2);
    state.Select(0);
    state.OpenAddFrame();
    EXPECT_TRUE(state.AddFrameShown());
    // The frame adds 330 twips to the 4365 of this mode, and closing it must take them off again.
    EXPECT_EQ(state.HeightTwips(), 4695);
    // While the frame is open even Cancel is off, so the way on is through the frame itself. One
    // enabled button is enough to fail this check.
    EXPECT_FALSE(state.OkEnabled() || state.AddEnabled() || state.RemoveEnabled()
        || state.CancelEnabled() || state.AddOkEnabled());
    EXPECT_EQ(state.DefaultButton(), ChoiceButton::AddOk);
    // The button follows the text as it changes; whether the name is allowed is decided later, by
    // AddNewPlayer.
    state.AddTextChanged("Z");
    EXPECT_TRUE(state.AddOkEnabled());
    state.AddTextChanged("");
    EXPECT_FALSE(state.AddOkEnabled());

    // The options are rebuilt from the new list, which puts Cleo in slot 1. Ann's selection is
    // dropped, since an old index could now point to another player.
    state.PlayerAdded({ "Ann", "Cleo", "Player" }, "Player");
    EXPECT_FALSE(state.AddFrameShown());
    EXPECT_EQ(state.HeightTwips(), 4365);
    EXPECT_EQ(state.Options()[1].caption, "Cleo");
    EXPECT_EQ(state.Selected(), -1);
    EXPECT_TRUE(state.CancelEnabled());
    EXPECT_EQ(state.CancelCaption(), "Done");
    EXPECT_FALSE(state.OkEnabled());
    // Choosing a player turns the caption from Done back to Cancel.
    state.Select(1);
    EXPECT_EQ(state.CancelCaption(), "Cancel");

    // Without Cleo, Player moves up into slot 1. The caption reads Done again and Remove is off
    // until another choice is made.
    state.RemoveAsked({ "Ann", "Player" }, "Player");
    EXPECT_EQ(state.CancelCaption(), "Done");
    EXPECT_EQ(state.Options()[1].caption, "Player");
    EXPECT_FALSE(state.RemoveEnabled());

    // Closing the frame without a name gives Cancel and Add back but leaves OK off.
    state.OpenAddFrame();
    state.AddCancelled();
    EXPECT_FALSE(state.AddFrameShown());
    EXPECT_TRUE(state.CancelEnabled());
    EXPECT_TRUE(state.AddEnabled());
    EXPECT_FALSE(state.OkEnabled());
}

TEST(ChoiceWindow, NewNamesAreCheckedAndOnlyAcceptedOnesMakeAFile) {
    TempFolder data;
    PlayerProfile profile;
    profile.DataFolder = data.Path();
    // Bob has to be on the roster first, or the BOB row would not find its name in use.
    ASSERT_TRUE(AddPlayer(profile, "Bob"));
    struct Case {
        std::string name;
        NewPlayerCheck check;
        std::string title, text;
    };
    const std::string invalid = "Please use letters and numbers only (no spaces)";
    // Eight characters pass and nine are too many. BOB clashes with Bob, so names are compared
    // without regard to case.
    const Case cases[] = {
        { "Eightch8", NewPlayerCheck::Accepted, "", "" },
        { "Ninechars", NewPlayerCheck::TooLong, "Quorvane", "Too many characters, name ignored" },
        { "a b", NewPlayerCheck::Invalid, "Invalid Player Name", invalid },
        { "../x", NewPlayerCheck::Invalid, "Invalid Player Name", invalid },
        { "BOB", NewPlayerCheck::InUse, "Quorvane", "Name already in use" },
    };
    for (const Case& c : cases) {
        const auto before = ListRoster(profile);
        EXPECT_EQ(AddNewPlayer(profile, c.name), c.check) << c.name;
        const NewPlayerMessage message = NewPlayerMessageOf(c.check);
        EXPECT_EQ(message.title, c.title) << c.name;
        EXPECT_EQ(message.text, c.text) << c.name;
        // An empty title marks the accepted row, the one that may add a player. The size before is
        // read anew for each row, because that row makes the roster longer.
        EXPECT_EQ(ListRoster(profile).size(), before.size() + (c.title.empty() ? 1 : 0)) << c.name;
    }
    // Joined to the data folder, the name ../x would point one folder up, so the check looks there
    // for a file.
    EXPECT_FALSE(std::filesystem::exists(data.Path() + "/../x.scb"));
    // A new player's file starts with no bytes. file_size throws if there is no such file, so this
    // also shows that Bob's is there.
    EXPECT_EQ(std::filesystem::file_size(data / "bob.scb"), 0u);

    // The roster is listed again on each pass, so the loop need not know how many players it
    // starts with. The ASSERT ends the test if an add fails, as the size would then stop growing.
    for (int i = 0; ListRoster(profile).size() < 12; ++i)
        ASSERT_TRUE(AddPlayer(profile, "P" + std::to_string(i)));
    // Extra is short and made of letters, so the full list is the reason left for refusing it.
    EXPECT_EQ(AddNewPlayer(profile, "Extra"), NewPlayerCheck::ListFull);
    EXPECT_EQ(NewPlayerMessageOf(NewPlayerCheck::ListFull).title, "Player List Full");
    EXPECT_EQ(NewPlayerMessageOf(NewPlayerCheck::ListFull).text,
        "Remove a player before adding another.");
}

TEST(ChoiceWindow, TheOpponentsSkillChangesTheTitleOnlyWhenItChanges) {
    TestGame game;
    game.ctx.prefs.OpponentSkill = SkillLevel::Standard;
    SetOpponentSkill(game.ctx, 2);
    // Level 2 is Standard, already set, so no refresh is expected. This has to be checked before
    // the next call, which does log one.
    EXPECT_FALSE(game.Logged("view:RefreshScores"));
    SetOpponentSkill(game.ctx, 5);
    EXPECT_EQ(game.ctx.prefs.OpponentSkill, SkillLevel::Master);
    EXPECT_TRUE(game.Logged("view:RefreshScores"));
}

} // namespace
