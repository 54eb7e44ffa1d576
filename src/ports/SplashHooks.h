// What the music and speech start-up steps need of the splash window, which start-up owns.
#pragma once

#include <functional>
#include <string>

namespace quorvane {

// Empty hooks stand for a splash window that is not showing.
struct SplashHooks {
    std::function<bool()> showing;
    std::function<void()> close;
    std::function<void(const std::string&)> setStatus;

    bool Showing() const { return showing && showing(); }
    void CloseIfShowing() const {
        if (Showing() && close)
            close();
    }
};

} // namespace quorvane
