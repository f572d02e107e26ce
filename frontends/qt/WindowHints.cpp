// Dialog flags for every platform, and the X11 state hints that Qt itself does not set.
#include "frontends/qt/WindowHints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace kelvarin::qt {
namespace {

// Gives a window its dialog flags and, on X11, adds two skip states to its _NET_WM_STATE property.
// markAsDialogWindow sets the flags, then calls skipTaskBarOnX11 when the platform is xcb. That
// step resolves the atoms, reads the states already present, appends those missing and writes the
// whole list back. A failed lookup yields XCB_ATOM_NONE, which is never added to the list.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    // The reply is allocated by xcb and belongs to the caller; free accepts the null of a failed
    // request.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}

// Added to the window's _NET_WM_STATE before it is mapped; Qt keeps states it does not manage
// when it writes its own on showing the window.
void skipTaskBarOnX11(QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return;
    // winId() creates the native window if there is none yet, so the property can be set before
    // showing.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const std::vector<xcb_atom_t> wanted{atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                         atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    if (state == XCB_ATOM_NONE)
        return;
    std::vector<xcb_atom_t> states;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        const auto* held = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
        // An absent property has format 0 and leaves the list empty.
        if (reply->format == 32)
            states.assign(held, held + count);
        std::free(reply);
    }
    for (const xcb_atom_t a : wanted) {
        if (a != XCB_ATOM_NONE && std::find(states.begin(), states.end(), a) == states.end())
            states.push_back(a);
    }
    // Replace mode drops the old value, so the list must include the states read above.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    // xcb buffers requests; this sends the change now.
    xcb_flush(connection);
}

}  // namespace

void markAsDialogWindow(QWidget& window) {
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    // Comes after setWindowFlags, which may recreate the native window and so lose its properties.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        skipTaskBarOnX11(window);
}

}  // namespace kelvarin::qt
