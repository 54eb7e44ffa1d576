/*
 * Checks how replacement words are read and applied, and how voice names are formed.
 */
#include "audio/Pronunciations.h"

#include <gtest/gtest.h>

using namespace quorvane;

TEST(Pronunciations, WholeWordsAreReplacedInAnyCase) {
    const auto p
        = Pronunciations::Parse("# comment\n\nDealcut = deal cut\n  meld=mell'd  \nnot a pair\n");
    // The comment, the blank line and the line without an equals sign do not count.
    EXPECT_EQ(p.Size(), 2u);
    // An apostrophe belongs to its word, so dealcut's is another word and stays.
    EXPECT_EQ(p.Apply("Welcome to DEALCUT, dealcut's meld melds."),
        "Welcome to deal cut, dealcut's mell'd melds.");
    EXPECT_EQ(p.Apply(""), "");
}

TEST(VoiceFont, NamesTheVoiceAndItsVariant) {
    EXPECT_EQ((VoiceFont { "en-us", "m3" }.Name()), "en-us+m3");
    EXPECT_EQ((VoiceFont { "en-gb", "" }.Name()), "en-gb");
    EXPECT_FALSE(VoiceFont::Load("/nonexistent/voice.wsf").has_value());
    const auto shipped = VoiceFont::Load(std::string(QUORVANE_DATA_DIR) + "/Speech/usenm11a.wsf");
    ASSERT_TRUE(shipped.has_value());
    EXPECT_EQ(shipped->Name(), "en-us+m3");
}
