#include "view_widget.h"

#include <QMouseEvent>
#include <QOpenGLContext>

ViewWidget::ViewWidget(QWidget* parent) : QOpenGLWidget(parent) {
    setMouseTracking(true); // moves arrive without a pressed button, as over any window
    setCursor(Qt::CrossCursor);
    setUpdateBehavior(QOpenGLWidget::NoPartialUpdate);
}

ViewWidget::~ViewWidget() {
    // The context announces its end from inside the base's destructor, when this object's own
    // members are already gone; the connection must not outlive them.
    if (QOpenGLContext* c = context()) {
        disconnect(c, nullptr, this, nullptr);
    }
}

void ViewWidget::initializeGL() {
    // Qt may replace the context (for instance when the widget changes its top-level window);
    // the owner then rebuilds what lived in the old one.
    connect(
        context(), &QOpenGLContext::aboutToBeDestroyed, this,
        [this] {
            makeCurrent();
            if (callbacks_.contextLost) {
                callbacks_.contextLost();
            }
            doneCurrent();
        },
        Qt::DirectConnection);
    if (callbacks_.contextReady) {
        callbacks_.contextReady();
    }
}

void ViewWidget::paintGL() {
    if (callbacks_.paint) {
        callbacks_.paint();
    }
}

void ViewWidget::mouseMoveEvent(QMouseEvent* event) {
    if (callbacks_.mouseMove) {
        callbacks_.mouseMove(event);
    }
    QOpenGLWidget::mouseMoveEvent(event);
}
