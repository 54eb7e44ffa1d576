// The settings store holding any text under any key: "[Section]" and "key=value" lines of the
// input fill an in-memory store (${PROGRAM} standing for the program folder), and the start-up
// reads run on it. Every value read lies in its key's range, and what the load saves loads again
// to the same saved values.
#include "FuzzSupport.h"
#include "game/GameContext.h"
#include "prefs/Settings.h"
#include "prefs/SettingsKeys.h"
#include "prefs/TestFolders.h"
#include "support/FakePorts.h"

using namespace quorvane;

namespace {

const std::string& ProgramFolder() {
    static const std::string folder = [] {
        test::FillProgramFolder(fuzz::Scratch());
        for (const char* name :
            { "back.wmf", "wood.wmf", "felt.wmf", "1.wav", "2.wav", "3.wav", "4.wav", "5.wav",
                "6.wav", "7.wav", "8.wav", "tune.mid", "voice.wsf", "words.wsd" })
            fuzz::Scratch().Write(std::string("mine/") + name);
        return fuzz::Scratch().Path();
    }();
    return folder;
}

void Fill(MemorySettingsStore& store, const std::string& text) {
    std::string section = "Bob";
    for (std::string line : fuzz::Parts(text, '\n')) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] == '[') {
            section = line.substr(1, line.find(']') - 1);
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        std::string value = line.substr(eq + 1);
        for (auto pos = value.find("${PROGRAM}"); pos != std::string::npos;
             pos = value.find("${PROGRAM}", pos + ProgramFolder().size()))
            value.replace(pos, 10, ProgramFolder());
        store.Write(section, line.substr(0, eq), value);
    }
}

struct Game : test::TestGame {
    Game(MemorySettingsStore store, bool safeMode) {
        settings = std::move(store);
        ctx.profile.ProgramFolder = ProgramFolder();
        ctx.profile.WindowsFolder = ProgramFolder() + "/Music";
        ctx.profile.CurrentPlayer = "Bob";
        ctx.profile.SafeMode = safeMode;
    }
};

void CheckRanges(Preferences& p) {
    for (const IntegerKey& key : IntegerKeys())
        FUZZ_EXPECT(InRange(key, key.field(p)));
    for (const ColourKey& key : ColourKeys())
        FUZZ_EXPECT(IsColourValue(key.field(p)));
    FUZZ_EXPECT(p.CardSize >= 1 && p.CardSize <= 4);
    FUZZ_EXPECT(p.CardResize == 0 || p.CardResize == 10 || p.CardResize == 20);
    FUZZ_EXPECT(p.PlayMethod >= 0 && p.PlayMethod <= 3);
    FUZZ_EXPECT(static_cast<int>(p.OpponentSkill) >= 0
        && static_cast<int>(p.OpponentSkill) < kSkillLevelCount);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemorySettingsStore store;
    Fill(store, fuzz::Text(data, size));

    // As the program starts: the abnormal-end check (answered by the input), the first run,
    // the last player, then the player's preferences.
    Game first(store, false);
    first.dialogs.answers = { size % 2 == 0 ? 1 : 2 };
    CheckPreviousExit(first.ctx);
    CheckFirstRun(first.ctx);
    ReadAutoResume(first.ctx);
    FUZZ_EXPECT(first.ctx.profile.AutoResume == !ReadLastPlayer(first.ctx).empty());
    ReadHomePage(first.ctx);
    LoadSettings(first.ctx);
    CheckRanges(first.ctx.prefs);
    SaveSettings(first.ctx);

    Game second(first.settings, first.ctx.profile.SafeMode);
    LoadSettings(second.ctx);
    CheckRanges(second.ctx.prefs);
    SaveSettings(second.ctx);
    FUZZ_EXPECT(second.settings.SectionOf("Bob") == first.settings.SectionOf("Bob"));
    return 0;
}
