// The notices about missing card sheets, effect pictures and fonts.
#include "game/TableNotices.h"

#include "core/Translatable.h"
#include "game/GameContext.h"
#include "game/Messages.h"

namespace quorvane {

namespace {
// The common form of the notices here: a text, a title and a single OK button, so there is no
// answer to evaluate.
void Notice(GameContext& ctx, const std::string& text, const std::string& title) {
    ShowMessage(ctx,
        { .text = text,
            .kind = MessageKind::Notice,
            .captions = { QV_TR("Messages", "OK") },
            .title = title });
}
} // namespace

// Changes no setting, unlike the two effect notices below, so a later attempt with the file still
// missing can bring it up again.
void NoticeMissingCardSheet(GameContext& ctx, const std::string& file) {
    Notice(ctx, Compose(QV_TR("Messages", "Cannot find file: %1"), { AsIs(file) }),
        QV_TR("Messages", "Quorvane Cannot Change Card Size"));
}

void NoticeMissingFonts(GameContext& ctx) {
    // Rung explicitly here, ahead of the message; the other notices leave any sound to
    // ShowMessage.
    Bell(ctx);
    Notice(ctx,
        QV_TR("Messages",
            "To correctly adjust font sizes for good appearance at your resolution setting,\n"
            "Quorvane needs to use the \"Small Fonts\" and \"MS Sans Serif\" fonts.\n\n"
            "Because either or both of these have been removed from your system,\n"
            "or because non-TrueType fonts have been disabled, this is not possible.\n\n"
            "Please rectify the installation of these fonts for proper display of text."),
        QV_TR("Messages", "Quorvane Error - Cannot adjust font"));
}

void NoticeMissingTableEffect(GameContext& ctx, const std::string& file) {
    Notice(ctx,
        Compose(QV_TR("Messages", "Can no longer find file: %1\n\nAdjust Screen Preferences."),
            { AsIs(file) }),
        QV_TR("Messages", "Missing Main Effect File"));
    // Clears the main effect alone; MatEffect keeps its value, so losing one picture does not
    // switch off the other.
    ctx.prefs.TableEffect = false;
}

void NoticeMissingMatEffect(GameContext& ctx, const std::string& file) {
    Notice(ctx,
        Compose(QV_TR("Messages", "Can no longer find  file: %1\n\nAdjust Screen Preferences."),
            { AsIs(file) }),
        QV_TR("Messages", "Missing Table Effect File"));
    // The counterpart for the mat: TableEffect is left as it is. The setting stays off until
    // something else turns it on again.
    ctx.prefs.MatEffect = false;
}

} // namespace quorvane
