// The English of composed texts, and how each is found again by the windows to translate it.
#include "core/Translatable.h"

#include <gtest/gtest.h>

using namespace quorvane;

TEST(Translatable, EnglishPutsInArgumentsAndTheCountWithItsPlural) {
    struct Case {
        Composition composition;
        const char* english;
    };
    const Case cases[] = {
        { { "Stock, %n card(s)", {}, 1 }, "Stock, 1 card" },
        { { "Stock, %n card(s)", {}, 0 }, "Stock, 0 cards" },
        { { "Stock, %n card(s)", {}, 25 }, "Stock, 25 cards" },
        { { "Meld %1, %2: group of %3, %n card(s)", { "2", "yours", "Sixes" }, 3 },
            "Meld 2, yours: group of Sixes, 3 cards" },
        // Arguments in any order, each once or more; an argument's own "%1" is not read again.
        { { "%2 before %1, %1 again", { "a%1", "b" }, std::nullopt }, "b before a%1, a%1 again" },
        // Without a count "(s)" and "%n" are text; a "%" without an argument stays.
        { { "100% of card(s) %n %3", { "x" }, std::nullopt }, "100% of card(s) %n %3" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnglishOf(c.composition), c.english) << c.composition.pattern;
}

TEST(Translatable, AComposedTextIsFoundAgainByItsEnglish) {
    const std::string text
        = Compose("Opponent discards %1", { Compose("%1 of %2", { "Queen", "Hearts" }) });
    EXPECT_EQ(text, "Opponent discards Queen of Hearts");
    const auto made = FindComposition(text);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->pattern, "Opponent discards %1");
    ASSERT_EQ(made->args.size(), 1U);
    const auto card = FindComposition(made->args[0]);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->pattern, "%1 of %2");
    EXPECT_EQ(card->args, (std::vector<std::string> { "Queen", "Hearts" }));
    const auto named = FindComposition(Compose("%1 of %2", { AsIs("Ann"), "Clubs" }));
    ASSERT_TRUE(named);
    EXPECT_EQ(named->asIs, (std::vector<bool> { true, false }));

    const std::string counted = ComposeN("Melds, %n meld(s)", 1);
    EXPECT_EQ(counted, "Melds, 1 meld");
    ASSERT_TRUE(FindComposition(counted));
    EXPECT_EQ(FindComposition(counted)->count, 1);

    // A plain text was never composed; a pattern with nothing to put in is its own English.
    EXPECT_FALSE(FindComposition("Queen of Spades and more"));
    EXPECT_EQ(Compose("Nothing to put in", {}), "Nothing to put in");
    EXPECT_FALSE(FindComposition("Nothing to put in"));
}

TEST(Translatable, TheMostRecentTextsStayFoundWhenManyMoreAreComposed) {
    for (int i = 0; i < 10000; ++i)
        Compose("Round %1", { std::to_string(i) });
    const std::string latest = Compose("Game %1 - Round %2", { "7", "3" });
    EXPECT_TRUE(FindComposition(latest));
    EXPECT_TRUE(FindComposition("Round 9999"));
}
