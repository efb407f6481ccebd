/*
 * With XCB, answers X selection requests for the STRING, TEXT and text/plain targets itself
 * whenever this application owns CLIPBOARD or PRIMARY with a ClipboardText. It replies with that
 * object's 8-bit bytes instead of letting Qt's plugin reply. A native event filter is created
 * lazily, once, and parented to the application; textPlainOnly uses the same watcher's atoms to
 * read the owner's TARGETS list. Without XCB, both entry points do nothing.
 */
#include "app/documents/x11_clipboard.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

#include "app/documents/clipboard_text.h"

#if defined(PEXIRA_HAVE_XCB)
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>
#endif

namespace pexira::x11clipboard {

#if defined(PEXIRA_HAVE_XCB)
namespace {

// Each atom stays XCB_NONE when interning fails, and offers() treats XCB_NONE as never offered.
struct Atoms {
    xcb_atom_t clipboard = XCB_NONE;
    xcb_atom_t text = XCB_NONE;
    xcb_atom_t textPlain = XCB_NONE;
    xcb_atom_t textPlainUtf8 = XCB_NONE;
    xcb_atom_t utf8String = XCB_NONE;
};

Atoms internAtoms(xcb_connection_t* connection) {
    constexpr std::array<const char*, 5> names{"CLIPBOARD", "TEXT", "text/plain", "text/plain;charset=utf-8",
                                               "UTF8_STRING"};
    std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
    // All five requests are sent before any reply is awaited, so the round trips overlap. An
    // only_if_exists of 0 creates atoms that do not exist yet.
    for (std::size_t i = 0; i < names.size(); ++i) {
        cookies[i] = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(names[i])), names[i]);
    }
    std::array<xcb_atom_t, names.size()> atoms{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        atoms[i] = reply ? reply->atom : XCB_NONE;
        std::free(reply);
    }
    return Atoms{atoms[0], atoms[1], atoms[2], atoms[3], atoms[4]};
}

// Watches the X events Qt reads and answers the selection requests for our
// 8-bit forms before Qt's plugin does.
class EightBitForms final : public QObject, public QAbstractNativeEventFilter {
public:
    // The watcher is parented to qApp, so it is destroyed with the application and the QPointer in
    // forms() becomes null.
    explicit EightBitForms(xcb_connection_t* connection)
        : QObject(qApp), connection_(connection), atoms_(internAtoms(connection)) {
        qApp->installNativeEventFilter(this);
    }

    const Atoms& atoms() const { return atoms_; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        // The high bit marks events delivered through SendEvent; masking it out lets those
        // requests match as well.
        if ((static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7F) != XCB_SELECTION_REQUEST) {
            return false;
        }
        const auto& request = *static_cast<const xcb_selection_request_event_t*>(message);
        // Other targets, such as UTF8_STRING or TARGETS, are left for Qt to answer.
        if (request.target != XCB_ATOM_STRING && request.target != atoms_.text &&
            request.target != atoms_.textPlain) {
            return false;
        }
        // Returning true keeps Qt from sending a second reply; false hands the request back to Qt.
        const QByteArray* bytes = ourBytes(request.selection);
        if (!bytes) return false;
        answer(request, *bytes);
        return true;
    }

private:
    // The 8-bit bytes of our ClipboardText in that selection, while we own it.
    const QByteArray* ourBytes(xcb_atom_t selection) const {
        QClipboard* board = QGuiApplication::clipboard();
        QClipboard::Mode mode;
        if (selection == atoms_.clipboard && board->ownsClipboard()) {
            mode = QClipboard::Clipboard;
        } else if (selection == XCB_ATOM_PRIMARY && board->ownsSelection()) {
            mode = QClipboard::Selection;
        } else {
            return nullptr;
        }
        const auto* text = qobject_cast<const ClipboardText*>(board->mimeData(mode));
        return text ? &text->eightBit() : nullptr;
    }

    void answer(const xcb_selection_request_event_t& request, const QByteArray& bytes) const {
        // A client from before ICCCM names no property: the target is used.
        xcb_atom_t property = request.property == XCB_NONE ? request.target : request.property;
        // The bytes go in one property; text too long for one request is
        // refused rather than sent short.
        const std::size_t limit = std::size_t(xcb_get_maximum_request_length(connection_)) * 4 - 24;
        // The maximum request length is counted in 4-byte units, and 24 bytes is the fixed part of
        // a ChangeProperty request. A limit of 65535 units gives 262140 − 24 = 262116 bytes of
        // data.
        if (std::size_t(bytes.size()) <= limit) {
            // TEXT is answered in the encoding chosen, which is STRING.
            const xcb_atom_t encoding = request.target == atoms_.textPlain ? atoms_.textPlain : xcb_atom_t(XCB_ATOM_STRING);
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, property, encoding, 8,
                                std::uint32_t(bytes.size()), bytes.constData());
        } else {
            // A notify event with property None tells the requestor that the conversion was
            // refused.
            property = XCB_NONE;
        }
        // Events travel as 32 bytes.
        union {
            xcb_selection_notify_event_t notify;
            char bytes[32];
        } event{};
        event.notify.response_type = XCB_SELECTION_NOTIFY;
        event.notify.time = request.time;
        event.notify.requestor = request.requestor;
        event.notify.selection = request.selection;
        event.notify.target = request.target;
        event.notify.property = property;
        // With an empty event mask, the event goes to the client that created the requestor
        // window.
        xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, event.bytes);
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_;
    Atoms atoms_;
};

// The application's watcher, made on first use; none off X11.
EightBitForms* forms() {
    static QPointer<EightBitForms> instance;
    if (instance) return instance;
    // There is no X11 interface on other platforms, or before the application exists, so callers
    // get nullptr.
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return nullptr;
    instance = new EightBitForms(x11->connection());
    return instance;
}

}  // namespace

// Creates the watcher early, so that requests are answered from the start.
void serveEightBitForms() { forms(); }

std::optional<QByteArray> textPlainOnly(const QMimeData& clipboard) {
    const EightBitForms* watcher = forms();
    if (!watcher) return std::nullopt;
    // The owner's list of forms, as atoms (Qt keeps it to itself).
    const QByteArray list = clipboard.data(QStringLiteral("TARGETS"));
    // The atom count is the byte count divided by the atom size; a trailing partial atom is
    // dropped.
    std::vector<xcb_atom_t> targets(std::size_t(list.size()) / sizeof(xcb_atom_t));
    // An empty list has no storage to copy from.
    if (!targets.empty()) std::memcpy(targets.data(), list.constData(), targets.size() * sizeof(xcb_atom_t));
    const auto offers = [&](xcb_atom_t atom) {
        return atom != XCB_NONE && std::find(targets.begin(), targets.end(), atom) != targets.end();
    };
    const Atoms& atoms = watcher->atoms();
    // Bytes are returned only when text/plain is the sole text form. TARGETS [TARGETS, text/plain]
    // gives its bytes, while [text/plain, UTF8_STRING] gives nullopt.
    if (!offers(atoms.textPlain) || offers(XCB_ATOM_STRING) || offers(atoms.text) || offers(atoms.utf8String) ||
        offers(atoms.textPlainUtf8)) {
        return std::nullopt;
    }
    return clipboard.data(QStringLiteral("text/plain"));
}

#else

// Builds without XCB serve nothing and never report a text/plain-only clipboard.
void serveEightBitForms() {}

std::optional<QByteArray> textPlainOnly(const QMimeData&) { return std::nullopt; }

#endif

}  // namespace pexira::x11clipboard
