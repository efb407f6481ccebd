// The keyboard's Caps Lock state as the language mode shows it. On X11 the
// lock follows the mode while our window is active and the user's own state
// comes back when the window is left and on exit; elsewhere nothing changes
// and the status bar alone shows the mode.
#pragma once

#include <optional>

namespace pexira {

class CapsLockLight {
public:
    CapsLockLight();
    ~CapsLockLight();
    CapsLockLight(const CapsLockLight&) = delete;
    CapsLockLight& operator=(const CapsLockLight&) = delete;

    // Whether this platform lets us set the lock.
    bool available() const;

    // The state the mode wants; applied at once while active.
    void setWanted(bool on);
    // The window became active (apply the wanted state) or was left (give the
    // user's own state back).
    void setActive(bool active);

private:
    void apply(bool on);
    std::optional<bool> current() const;

    void* display_ = nullptr;
    bool wanted_ = false;
    bool active_ = false;
    std::optional<bool> userState_;
};

}  // namespace pexira
