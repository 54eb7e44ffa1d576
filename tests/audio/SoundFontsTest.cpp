/*
 * Lays out small folder trees under a temporary root and checks which path FindSoundFont picks.
 * The search is given the variable's value, the program folder and the root that stands for the
 * system's "/", so fonts installed on the machine play no part. The table covers the order of the
 * places; the last test covers entries that only look like fonts.
 */
#include "audio/SoundFonts.h"

#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

TEST(SoundFonts, TheFirstPlaceHoldingASoundFontWins) {
    struct Case {
        const char* name;
        std::vector<std::string> files; // under the temporary root
        std::string environment; // SDL_SOUNDFONTS, with {root} for the temporary folder
        std::string found; // relative to the root; empty for none
    };
    const Case cases[] = {
        { "nothing anywhere", {}, "", "" },
        { "Debian's default before TimGM6mb",
            { "usr/share/sounds/sf2/TimGM6mb.sf2", "usr/share/sounds/sf2/default-GM.sf2" }, "",
            "usr/share/sounds/sf2/default-GM.sf2" },
        { "TimGM6mb alone", { "usr/share/sounds/sf2/TimGM6mb.sf2" }, "",
            "usr/share/sounds/sf2/TimGM6mb.sf2" },
        { "the variable first, past a missing entry",
            { "usr/share/sounds/sf2/default-GM.sf2", "mine/piano.sf2" },
            "{root}/gone.sf2;{root}/mine/piano.sf2", "mine/piano.sf2" },
        { "the variable split on colons", { "a.sf2", "b.sf2" }, "{root}/none.sf2:{root}/b.sf2",
            "b.sf2" },
        { "the program folder before the system",
            { "program/GM.SF2", "usr/share/soundfonts/x.sf2" }, "", "program/GM.SF2" },
        { "the common folder's fonts in name order, other files passed over",
            { "usr/share/soundfonts/readme.txt", "usr/share/soundfonts/zeta.sf2",
                "usr/share/soundfonts/FluidR3_GM.sf2" },
            "", "usr/share/soundfonts/FluidR3_GM.sf2" },
        { "its default before any other",
            { "usr/share/soundfonts/aaa.sf3", "usr/share/soundfonts/default.sf2" }, "",
            "usr/share/soundfonts/default.sf2" },
        { "any font of Debian's folder last", { "usr/share/sounds/sf2/Other.sf2" }, "",
            "usr/share/sounds/sf2/Other.sf2" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh root for each case, so no file of an earlier case can win.
        TempFolder root;
        // The program folder exists in every case, even where nothing is put in it.
        std::filesystem::create_directories(root / "program");
        for (const std::string& file : c.files)
            root.Write(file, "RIFF");
        std::string environment = c.environment;
        // Searches again from the front after each replacement, so a list with two entries gets
        // both filled in; 6 is the length of "{root}".
        for (auto at = environment.find("{root}"); at != std::string::npos;
             at = environment.find("{root}"))
            environment.replace(at, 6, root.Path());
        const std::string found = FindSoundFont({ environment, root / "program", root.Path() });
        EXPECT_EQ(found, c.found.empty() ? "" : root / c.found);
    }
}

TEST(SoundFonts, ALinkToNowhereOrAFolderNamedLikeAFontIsNoSoundFont) {
    TempFolder root;
    std::filesystem::create_directories(root / "usr/share/sounds/sf2");
    // The target is never created, so the link has the right name but leads nowhere.
    std::filesystem::create_symlink(
        root / "etc/alternatives/default-GM.sf2", root / "usr/share/sounds/sf2/default-GM.sf2");
    // The name of a font the search prefers, but on a folder.
    std::filesystem::create_directories(root / "usr/share/soundfonts/default.sf2");
    EXPECT_EQ(FindSoundFont({ "", "", root.Path() }), "");
    // With both impostors still in place, a real font of lower rank must now be found.
    root.Write("usr/share/sounds/sf2/TimGM6mb.sf2");
    EXPECT_EQ(FindSoundFont({ "", "", root.Path() }), root / "usr/share/sounds/sf2/TimGM6mb.sf2");
}
