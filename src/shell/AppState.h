// What start-up, shutdown and the menus keep for the whole run: the devices the machine offers,
// the states of the menu items, and the ports to the windows they drive.
#pragma once

#include "core/Menus.h"
#include "ports/NullShellPorts.h"

namespace quorvane {

struct AppState {
    bool SplashShowing = false; // the Intro window is on screen
    bool WaveAvailable = false; // there is a wave output
    bool MidiAvailable = false; // there is a MIDI output
    bool SpeechAvailable = false; // a wave output and a speech engine
    // The exit's own questions are open: closing them leaves the pointer where it is.
    bool ExitQuestionOpen = false;
    // The system asked the process to end (a signal): the exit asks nothing and waits for no
    // sound or speech, since nobody may be there to answer or to listen.
    bool EndingOnSignal = false;

    MenuStates menus = InitialMenuStates();

    // Ports; without them nothing is shown.
    IntroWindow* intro = nullptr;
    ShellWindow* window = nullptr;
    InstanceLock* lock = nullptr;
    MenuBar* menuBar = nullptr;
    CommandWindows* commandWindows = nullptr;
    AssistantEntries* assistant = nullptr;

    IntroWindow& Intro() { return intro ? *intro : nullIntro; }
    ShellWindow& Window() { return window ? *window : nullWindow; }
    InstanceLock& Lock() { return lock ? *lock : nullLock; }
    MenuBar& Menus() { return menuBar ? *menuBar : nullMenuBar; }
    CommandWindows& Windows() { return commandWindows ? *commandWindows : nullWindows; }
    AssistantEntries& Assistant() { return assistant ? *assistant : nullAssistant; }

private:
    NullIntroWindow nullIntro;
    NullShellWindow nullWindow;
    NullInstanceLock nullLock;
    NullMenuBar nullMenuBar;
    NullCommandWindows nullWindows;
    NullAssistantEntries nullAssistant;
};

} // namespace quorvane
