#include "app/caps_lock_light.h"

#include <QGuiApplication>

#if defined(PEXIRA_HAVE_X11)
#include <X11/XKBlib.h>
#endif

namespace pexira {

CapsLockLight::CapsLockLight() {
#if defined(PEXIRA_HAVE_X11)
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) display_ = x11->display();
#endif
}

CapsLockLight::~CapsLockLight() { setActive(false); }

bool CapsLockLight::available() const { return display_ != nullptr; }

std::optional<bool> CapsLockLight::current() const {
#if defined(PEXIRA_HAVE_X11)
    if (display_) {
        XkbStateRec state;
        if (XkbGetState(static_cast<Display*>(display_), XkbUseCoreKbd, &state) == Success) {
            return (state.locked_mods & LockMask) != 0;
        }
    }
#endif
    return std::nullopt;
}

void CapsLockLight::apply(bool on) {
#if defined(PEXIRA_HAVE_X11)
    if (display_) {
        XkbLockModifiers(static_cast<Display*>(display_), XkbUseCoreKbd, LockMask, on ? LockMask : 0);
        XFlush(static_cast<Display*>(display_));
    }
#else
    (void)on;
#endif
}

void CapsLockLight::setWanted(bool on) {
    wanted_ = on;
    if (active_) apply(on);
}

void CapsLockLight::setActive(bool active) {
    if (!available() || active == active_) return;
    active_ = active;
    if (active) {
        userState_ = current();
        apply(wanted_);
    } else if (userState_) {
        apply(*userState_);
        userState_.reset();
    }
}

}  // namespace pexira
