// The Preferences window: fifteen tabs over the engine's working state. Every option box is
// made and bound from the one table of boxes; the lists, file boxes and buttons of the tabs
// hand each change to the working state, and Apply, OK and Cancel to the engine.
#pragma once

#include "prefs/PreferencesSession.h"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;

namespace quorvane {

struct GameContext;
struct PlayerProfile;
class MainWindow;

class PreferencesWindow : public QDialog {
    Q_OBJECT

public:
    PreferencesWindow(GameContext& ctx, PlayerProfile& profile, MainWindow& main,
        PreferencesEffects& effects, QString programFolder);

    // One opening: filled, centred on the Main window and shown modally until it closes.
    void Open();
    // Filling without showing (the window is also filled as the preferences load).
    void Fill();

    QTabWidget* Tabs() const { return tabs_; }
    PreferencesSession& Session() { return session_; }
    QCheckBox* Option(int index) const { return boxes_[static_cast<std::size_t>(index)]; }

    // The dialogs the window asks; tests answer them instead. A file dialog gets its title and
    // filter and the current path, and returns the chosen path or the current one.
    std::function<std::optional<QColor>(const QColor& start)> chooseColour;
    std::function<QString(const QString& title, const QString& filter, const QString& current)>
        chooseFile;
    // The help at a topic; the menus' help by default.
    std::function<void(int topic)> openHelp;

protected:
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    // Building.
    QWidget* BuildTab(int tab);
    void PlaceOptionBoxes();
    void BuildBottomRow(QVBoxLayout* outer);
    void BuildScreenTab();
    void BuildColorsTab();
    void BuildCardsTab();
    void BuildCardBackTab();
    void BuildAnimationTab();
    void BuildSoundTab();
    void BuildMusicTab();
    void BuildSpeechTab();
    void BuildOpponentTab();
    QGroupBox* Frame(int tab, const char* caption) const;
    QVBoxLayout* FrameLayout(int tab, const char* caption) const;
    // Adds to a frame of the tab a file box over a row of buttons in the order given, under the
    // controls `above` if any.
    void FileFrame(int tab, const char* caption, QLineEdit* box,
        std::initializer_list<QPushButton*> buttons, QLayout* above = nullptr) const;
    QWidget* Page(PreferencesTab tab) const;
    void PutBeside(QCheckBox* box, QWidget* widget);

    // The controls shown from the working state.
    void ShowBoxes();
    void ShowLists();
    void ShowColourTarget();
    void ShowCardBack();
    void ShowSoundEvent();
    void ShowMusic();
    void ShowSpeech();
    void ShowAvailability();
    void FillCardSizes();

    // What the controls do.
    void OptionClicked(int index);
    void TabChanged(int tab);
    void WindowSizeChosen();
    void ColourChosen();
    void StandardBackChosen();
    // `title` is the file dialog's title, marked in the "Preferences" context.
    QString Browse(const char* title, const QString& filter, const QString& current);
    // Asks for a file of the kind (the file dialog's filter of old) starting from `file`, keeps
    // the choice in it and shows it with `show`.
    void BrowseInto(std::string& file, const char* title, const char* filter,
        void (PreferencesWindow::*show)());
    void DoApply();
    void DoOk();
    void DoCancel();
    void Changed();

    GameContext& ctx_;
    PlayerProfile& profile_;
    MainWindow& main_;
    PreferencesEffects& effects_;
    QString programFolder_;
    PreferencesSession session_;
    bool activated_ = false;
    int colourTarget_ = 0;
    int soundEvent_ = 0;
    int lastTab_ = 0;

    QTabWidget* tabs_ = nullptr;
    std::array<QWidget*, kPreferencesTabCount> pages_ {};
    std::map<std::pair<int, std::string>, QGroupBox*> frames_;
    std::array<QCheckBox*, kOptionCount> boxes_ {};
    QPushButton* apply_ = nullptr;
    QPushButton* cancel_ = nullptr;

    // Screen, Cards, Animation, Opponent.
    QComboBox* screenSize_ = nullptr;
    QComboBox* language_ = nullptr; // cboLanguage
    QComboBox* cardSize_ = nullptr;
    std::array<QRadioButton*, 3> cardResize_ {};
    QComboBox* animateSpeed_ = nullptr;
    QComboBox* skill_ = nullptr;
    QLabel* dragNote_ = nullptr; // Label10
    QLabel* statusNote_ = nullptr; // Label6
    // Colors.
    std::array<QRadioButton*, kColourTargetCount> colourTargets_ {};
    QLabel* hint_ = nullptr; // Label2
    QLabel* swatch_ = nullptr; // Label3
    QRadioButton* backOption_ = nullptr;
    QRadioButton* textOption_ = nullptr;
    QPushButton* black_ = nullptr;
    QPushButton* preview_ = nullptr;
    // Card Back.
    QRadioButton* standardBack_ = nullptr;
    QRadioButton* customBack_ = nullptr;
    QComboBox* backList_ = nullptr; // Combo1
    QPushButton* browseBack_ = nullptr;
    std::array<QLabel*, 2> backPreview_ {};
    std::array<QLabel*, 2> pointer_ {};
    QLabel* backNote_ = nullptr; // Label16
    // Sound.
    std::array<QRadioButton*, kSoundEventCount> soundEvents_ {};
    QLineEdit* soundFile_ = nullptr;
    QLabel* noSound_ = nullptr; // Label7
    // Music.
    QLineEdit* musicFile_ = nullptr;
    QPushButton* musicTest_ = nullptr;
    std::array<QRadioButton*, 4> playMethods_ {};
    QLabel* noMusic_ = nullptr; // Label9
    // Speech.
    QLineEdit* speechFont_ = nullptr;
    QLineEdit* speechDict_ = nullptr;
    QPushButton* speechTest_ = nullptr;
    std::array<std::array<QRadioButton*, 3>, 3> speechOptions_ {};
    QLabel* noSpeech_ = nullptr; // Label8
    // Screen's effect files.
    QPushButton* browseTable_ = nullptr;
    QPushButton* browseMat_ = nullptr;
};

// The Edit menu's and the pop-up's "Preferences...": the window of the Main window, made at its
// first opening.
void OpenPreferencesWindow(GameContext& ctx, PlayerProfile& profile, QWidget* main);

} // namespace quorvane
