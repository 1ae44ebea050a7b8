// SPDX-License-Identifier: MIT
#include "foreign_destroy.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace {

constexpr char XcbEvents[] = "xcb_generic_event_t";
// The high bit marks an event sent by another client; the rest is the type.
constexpr quint8 SentByClient = 0x80;

// The top-level widget that holds the child window with X id `id`, or null.
QWidget* WindowAround(xcb_window_t id) {
    for (QWindow* window : QGuiApplication::allWindows()) {
        // Only windows that have their X window already: winId() would make one.
        if (window->handle() == nullptr || window->winId() != id || window->parent() == nullptr) {
            continue;
        }
        QWindow* top = window;
        while (top->parent() != nullptr) {
            top = top->parent();
        }
        return QWidget::find(top->winId());
    }
    return nullptr;
}

} // namespace

ForeignDestroyWatch::ForeignDestroyWatch() {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

ForeignDestroyWatch::~ForeignDestroyWatch() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool ForeignDestroyWatch::nativeEventFilter(const QByteArray& eventType, void* message,
                                            qintptr* /*result*/) {
    if (eventType != XcbEvents) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~SentByClient) != XCB_DESTROY_NOTIFY) {
        return false;
    }
    const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
    // Qt forgets a window of its own before it destroys it: one it still knows was destroyed
    // by someone else.
    QWidget* window = QWidget::find(destroyed->window);
    if (window == nullptr || !window->isWindow()) {
        // The view's OpenGL window inside the main window: the program cannot draw any more
        // and ends as if the window it sits in were closed.
        window = WindowAround(destroyed->window);
    }
    if (window != nullptr && window->isWindow() && destroyed->event == destroyed->window) {
        // Out of the native event's handling, where Qt may be called again.
        QMetaObject::invokeMethod(
            this,
            [this, window = QPointer<QWidget>(window)] {
                if (window != nullptr) {
                    CloseGone(window);
                }
            },
            Qt::QueuedConnection);
    }
    return false;
}

void ForeignDestroyWatch::CloseGone(QWidget* window) {
    // As its user closes it: the close event, the window hidden, the program's loop ended when
    // it is the main window. Qt closes a window only while it has its platform window.
    window->close();
    // Then Qt's windows let go of the X windows that are gone: showing it again makes new ones,
    // and until then whatever draws finds no window to draw into.
    if (QWindow* handle = window->windowHandle()) {
        handle->destroy();
    }
}
