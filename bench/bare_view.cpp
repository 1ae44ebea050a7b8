// SPDX-License-Identifier: MIT
#include "bare_view.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include "frame_drawing.h"
#include "view_state.h"
#include "view_window.h"

namespace {
constexpr float BareZoom = 44.0f; // as the program starts
}

struct BareView::Surface {
    ViewWindow window;
    ViewState view;
    bool active = false;
    bool pending = false;
};

BareView::BareView(QSize size) : surface_(std::make_unique<Surface>()) {
    Surface& s = *surface_;
    s.window.resize(size);
    s.view.DisplayMode = DisplayFaces;
    s.view.Zoom = BareZoom;
    s.view.Aspect = static_cast<double>(size.width()) / size.height();
    s.window.SetCallbacks({
        [] {}, // every frame sets its own state
        {},
        [this] {
            Surface& t = *surface_;
            const QSize pixels = t.window.size() * t.window.devicePixelRatio();
            t.pending = false;
            // No scene: the frame around it only.
            frame::DrawFrame(t.view, 0, pixels.width(), pixels.height());
            ++frames_;
            emit FramePainted();
            return true;
        },
        {},
    });
    // The next frame is asked for when the queue has run empty and the last one is drawn.
    connect(QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread()),
            &QAbstractEventDispatcher::aboutToBlock, this, [this] {
                Surface& t = *surface_;
                if (t.active && !t.pending) {
                    t.pending = true;
                    t.window.RequestFrame();
                }
            });
}

BareView::~BareView() = default;

bool BareView::Show() {
    if (!surface_->window.CreateContext()) {
        return false;
    }
    surface_->window.show();
    return true;
}

void BareView::SetActive(bool active) {
    surface_->active = active;
}
