// The menu commands' windows the program has: About, the help, the Help documents, the music
// playing, the score windows and the skill window.
#include "ui/AppCommandWindows.h"

#include "audio/MusicPlayer.h"
#include "core/LanguageInUse.h"
#include "core/Translatable.h"
#include "core/Utilities.h"
#include "game/GameContext.h"
#include "game/Messages.h"
#include "game/Speaking.h"
#include "opponent/CardKnowledge.h"
#include "prefs/PlayerProfile.h"
#include "prefs/Settings.h"
#include "shell/CommandLine.h"
#include "shell/MenuRules.h"
#include "ui/CardDistWindow.h"
#include "ui/HallOfFameWindow.h"
#include "ui/HelpContext.h"
#include "ui/LeagueTableWindow.h"
#include "ui/PreferencesWindow.h"
#include "ui/ProgressChartWindow.h"
#include "ui/ScoreboardWindow.h"
#include "ui/SkillWindow.h"
#include "ui/Translation.h"
#include "ui/WizardWindow.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QSysInfo>

namespace quorvane {

namespace {
// Carries out the menu commands that show a window or hand a document to the desktop.
// OpenDocumentCommand takes a Document either to the address in the player's settings or through
// FileOf and DocumentPath to a readme file, then calls the opener it was given and reports a
// failure in the message dialog. The class ties the free functions and the window classes to one
// context, profile and main window, held by reference or plain pointer, so these have to outlive
// it. The About text joins build-time macros with what Qt reports at run time.
struct DocumentFile {
    const char* file;
    const char* shownAs;
};

// Any document but MakersReadme maps to quorvane.txt, HomePage included, so HomePage has to be
// dealt with before this is asked.
DocumentFile FileOf(Document document) {
    return document == Document::MakersReadme ? DocumentFile { "readme.txt", "README.TXT" }
                                              : DocumentFile { "quorvane.txt", "QUORVANE.TXT" };
}

// The readme files: in the program folder of a build tree, and where an installation keeps its
// documents, share/doc/quorvane beside the program folder; each in the language the game speaks
// where that folder has it (<folder>/de/readme.txt). Empty when neither holds the file.
std::string DocumentPath(const std::string& programFolder, const char* file) {
    // The program folder comes first and wins when both hold the file. For a program folder
    // /usr/share/quorvane the second candidate is /usr/share/quorvane/../doc/quorvane, which is
    // /usr/share/doc/quorvane.
    for (const std::string& folder :
        { programFolder, JoinPath(programFolder, "../doc/quorvane") }) {
        const std::string path = InLanguageInUse(folder, file);
        if (FileExists(path))
            return path;
    }
    return {};
}

void Notice(GameContext& ctx, const std::string& text) {
    ShowMessage(ctx,
        { .text = text,
            .kind = MessageKind::Notice,
            .captions = { QV_TR("Messages", "OK") },
            .title = ProductName });
}
} // namespace

std::string AboutText() {
    return Compose(QV_TR("Messages", "%1 -  Version %2 %3"),
        { AsIs(ProductName), AsIs(ProductVersion), BuildBitsText() });
}

std::string AboutDetails() {
#if defined(__clang__)
    // Clang defines __GNUC__ too, so its own macro has to be tested first or a clang build would
    // be named GCC.
    const std::string compiler = std::string("clang ") + __clang_version__;
#elif defined(__GNUC__)
    const std::string compiler = std::string("GCC ") + __VERSION__;
#else
    const std::string compiler = QV_TR("Messages", "an unknown compiler");
#endif
    // QT_VERSION_STR is fixed when the program is compiled, while qVersion() asks the library
    // loaded now. The second part appears only when they differ, as they can after the shared
    // library is updated.
    const std::string qt = std::string("Qt ") + QT_VERSION_STR
        + (std::string(qVersion()) == QT_VERSION_STR
                ? std::string()
                : std::string(", running on Qt ") + qVersion());
    // The list fills the placeholders by position: %1 compiler, %2 processor architecture, %3 Qt,
    // %4 product name.
    return Compose(QV_TR("Messages",
                       "Built with %1 for %2, with %3.\n\n"
                       "%4 is free software under the GNU General Public License, version 3 or "
                       "later.\n\n"
                       "It uses Qt (GNU LGPL 3), SDL 2 and SDL_mixer (zlib licence), FluidSynth "
                       "(GNU LGPL 2.1), eSpeak NG (GNU GPL 3), libwmf (GNU LGPL 2), the TimGM6mb "
                       "SoundFont (GNU GPL 2) and the URW base 35 fonts (GNU AGPL 3 with a font "
                       "exception). Thanks to their authors."),
        { compiler, AsIs(QSysInfo::buildCpuArchitecture().toStdString()), AsIs(qt),
            AsIs(ProductName) });
}

void OpenDocumentCommand(GameContext& ctx, PlayerProfile& profile, Document document,
    const std::function<bool(const QUrl&)>& open) {
    if (document == Document::HomePage) {
        // No address is built in: the player's setting names it, and only a web address is
        // handed to the desktop.
        const QUrl address(QString::fromStdString(ReadHomePage(profile)), QUrl::StrictMode);
        const bool web = address.isValid()
            && (address.scheme() == QLatin1String("https")
                || address.scheme() == QLatin1String("http"))
            && !address.host().isEmpty();
        // The opener is not called for an address that failed the test; that case and a failed
        // opening give the same message.
        if (!web || !open(address))
            Notice(ctx, QV_TR("Messages", "Unable to access Internet"));
        return;
    }
    const DocumentFile doc = FileOf(document);
    const std::string path = DocumentPath(profile.ProgramFolder, doc.file);
    if (path.empty()) {
        Notice(ctx, Compose(QV_TR("Messages", "Unable to find %1"), { AsIs(doc.shownAs) }));
        return;
    }
    // fromLocalFile turns the path into a file: URL; a bare path would carry no scheme.
    if (!open(QUrl::fromLocalFile(QString::fromStdString(path))))
        Notice(ctx, Compose(QV_TR("Messages", "Unable to associate %1"), { AsIs(doc.shownAs) }));
}

// help is declared before the private references and so is constructed first. It therefore takes
// the constructor's parameters, as ctx_ and profile_ are not bound yet at that point.
AppCommandWindows::AppCommandWindows(
    GameContext& ctx, PlayerProfile& profile, AppState& app, QWidget* main)
    : help(ctx, profile, main)
    , ctx_(ctx)
    , profile_(profile)
    , app_(app)
    , main_(main) {
    openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

void AppCommandWindows::OpenPreferences() {
    OpenPreferencesWindow(ctx_, profile_, main_);
}

void AppCommandWindows::MusicPlaying() {
    MusicPlayingCommand(ctx_);
}

void AppCommandWindows::OpenDocument(Document document) {
    OpenDocumentCommand(ctx_, profile_, document, openUrl);
}

void AppCommandWindows::About() {
    // Spoken before exec, which does not return until the box is closed.
    SpeakText(ctx_, Compose(QV_TR("Speech", "About %1"), { AsIs(ProductName) }));
    QMessageBox box(main_);
    box.setObjectName("About");
    SetHelpTopic(&box, HelpTopic::About);
    box.setWindowTitle(Translated(Compose(QV_TR("Messages", "About %1"), { AsIs(ProductName) })));
    box.setText(Translated(AboutText()));
    box.setInformativeText(Translated(AboutDetails()));
    // Without a main window the pixmap is null and the box shows no icon.
    box.setIconPixmap(main_ ? main_->windowIcon().pixmap(32, 32) : QPixmap());
    QPushButton* ok
        = box.addButton(QCoreApplication::translate("Messages", "&OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.exec();
}

void AppCommandWindows::Help(HelpRequest request) {
    help.Open(request);
}

void AppCommandWindows::OpenHelpTopic(int topic) {
    help.OpenTopic(topic);
}

void AppCommandWindows::ToggleRulesPanel() {
    if (toggleRulesPanel)
        toggleRulesPanel();
}

void AppCommandWindows::ToggleFullScreen() {
    if (!main_)
        return;
    // The exclusive or flips the full-screen bit alone, so a maximised window is still maximised
    // when full screen ends.
    main_->setWindowState(main_->windowState() ^ Qt::WindowFullScreen);
    // The state is read back after the change, so the menu's check mark follows the window and not
    // the request.
    SetItemChecked(app_, MenuItem::menuFullScreen, main_->windowState() & Qt::WindowFullScreen);
}

void AppCommandWindows::OpenScoreboard(ScoreboardMode mode) {
    ScoreboardWindow::Run(ctx_, profile_, mode, main_);
}

void AppCommandWindows::OpenLeagueTable() {
    LeagueTableWindow::Run(ctx_, profile_, main_);
}

void AppCommandWindows::OpenHallOfFame() {
    HallOfFameWindow::Run(ctx_, profile_, main_);
}

void AppCommandWindows::OpenProgressChart() {
    // The QPointer goes along because it turns null by itself when the chart window is destroyed,
    // where a plain pointer would dangle.
    ProgressChartWindow::Open(progressChart_, ctx_, profile_, main_);
}

void AppCommandWindows::ChangeSkill() {
    SkillWindow::ChangeOpponentSkill(ctx_, profile_, main_);
}

std::optional<AutoPlayerChoice> AppCommandWindows::ChooseAutoPlayerSkill() {
    return SkillWindow::ChooseAutoPlayerSkill(ctx_, profile_, main_);
}

void AppCommandWindows::Explain() {
    ExplainCommand(ctx_, main_);
}

void AppCommandWindows::Recall() {
    RecallCommand(ctx_);
}

void AppCommandWindows::ShowDistribution() {
    CardDistributionCommand(ctx_, main_);
}

} // namespace quorvane
