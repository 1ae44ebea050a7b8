// SPDX-License-Identifier: MIT
#include "view_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>

#include <GL/gl.h>

namespace {

// Frames are drawn straight into the window's buffers. Their depth precision is that of the
// exporter's and the copied picture's framebuffer objects (a packed 24-bit depth with 8-bit
// stencil): lines and points of the model lie close enough for the depth test to tell 24 bits
// from 32.
constexpr int WindowDepthBits = 24;
constexpr int WindowStencilBits = 8;

// A frame request of the view's own: QWindow::requestUpdate waits for a timer of a few
// milliseconds on X (Qt's default for platforms without a frame callback), which would cap the
// animation far below what llvmpipe draws at the start size. A low-priority posted event comes
// once the queue is otherwise empty, as a paint request always has.
const QEvent::Type FrameRequest = static_cast<QEvent::Type>(QEvent::registerEventType());

QWindow* TopLevelOf(QWindow* window) {
    QWindow* top = window->parent();
    while (top != nullptr && top->parent() != nullptr) {
        top = top->parent();
    }
    return top;
}

} // namespace

ViewWindow::ViewWindow() {
    setSurfaceType(QSurface::OpenGLSurface);
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setDepthBufferSize(WindowDepthBits);
    format.setStencilBufferSize(WindowStencilBits);
    setFormat(format);
    // A native child window takes the keyboard focus on a click (Qt activates the window under
    // a pressed button). The view is no stop of the tab order and every key belongs to the main
    // window and its panel, so this window never asks for the focus.
    setFlag(Qt::WindowDoesNotAcceptFocus);
    setCursor(Qt::CrossCursor);
}

ViewWindow::~ViewWindow() {
    // Owned by the window container, which goes with the owner's children; no callback may
    // reach the owner from here.
    callbacks_ = {};
    ReleaseContext();
}

bool ViewWindow::CreateContext() {
    if (context_ != nullptr) {
        return IsValid();
    }
    context_ = new QOpenGLContext(this);
    context_->setFormat(format());
    // The context first: without OpenGL the native window is not made at all, since the
    // window system could not give it an OpenGL visual.
    if (!context_->create()) {
        return false;
    }
    create();
    if (!context_->makeCurrent(this)) {
        return false;
    }
    if (callbacks_.contextReady) {
        callbacks_.contextReady();
    }
    return true;
}

void ViewWindow::ReleaseContext() {
    if (context_ == nullptr) {
        return;
    }
    if (QOpenGLContext::currentContext() == context_) {
        context_->doneCurrent();
    }
    delete context_;
    context_ = nullptr;
    delete offscreen_;
    offscreen_ = nullptr;
}

bool ViewWindow::ReplaceContext() {
    if (context_ != nullptr && context_->makeCurrent(CurrentSurface()) && callbacks_.contextLost) {
        callbacks_.contextLost();
    }
    ReleaseContext();
    const bool made = CreateContext();
    RequestFrame();
    return made;
}

bool ViewWindow::IsValid() const {
    return context_ != nullptr && context_->isValid();
}

QSurface* ViewWindow::CurrentSurface() {
    if (handle() != nullptr) {
        return this;
    }
    // Closing the main window destroys the native windows (and with them this one), while the
    // context and its lists live on until DoneGL lets them go: they are reached through a
    // surface of their own.
    if (offscreen_ == nullptr) {
        offscreen_ = new QOffscreenSurface(screen(), this);
        offscreen_->setFormat(context_->format());
        offscreen_->create();
    }
    return offscreen_;
}

bool ViewWindow::MakeCurrent() {
    if (!IsValid()) {
        return false;
    }
    if (context_->makeCurrent(CurrentSurface())) {
        return true;
    }
    // A context that fails and is no longer valid has been lost (a graphics reset); a new one
    // takes its place and the owner rebuilds its lists in it.
    return !context_->isValid() && ReplaceContext() && context_->makeCurrent(CurrentSurface());
}

void ViewWindow::RequestFrame() {
    if (framePosted_) {
        return;
    }
    framePosted_ = true;
    QCoreApplication::postEvent(this, new QEvent(FrameRequest), Qt::LowEventPriority);
}

bool ViewWindow::Draw() {
    // Straight into the window's back buffer, with no copy: the exporter and the copied picture
    // draw flipped into their framebuffer objects, which gives them the window's pixels.
    return MakeCurrent() && handle() != nullptr && callbacks_.paint && callbacks_.paint();
}

bool ViewWindow::OnScreen() {
    // A minimised main window is unmapped, while its children stay mapped and keep reporting
    // themselves exposed: the view is seen only when the main window is too.
    QWindow* top = TopLevelOf(this);
    return isExposed() && (top == nullptr || top->isExposed());
}

void ViewWindow::Present() {
    if (OnScreen() && Draw()) {
        context_->swapBuffers(this);
    }
}

void ViewWindow::DrawNow() {
    if (OnScreen()) {
        Present();
    } else {
        Draw();
    }
}

QImage ViewWindow::grabFramebuffer() {
    if (!Draw()) {
        return {};
    }
    // Read from the back buffer before the swap: the very picture the screen then shows.
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    QImage image(viewport[2], viewport[3], QImage::Format_RGBA8888);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadBuffer(GL_BACK);
    glReadPixels(viewport[0], viewport[1], viewport[2], viewport[3], GL_RGBA, GL_UNSIGNED_BYTE,
                 image.bits());
    if (OnScreen()) {
        context_->swapBuffers(this);
    }
    // OpenGL counts rows from the bottom; the view has no alpha.
    return image.mirrored().convertToFormat(QImage::Format_RGB32);
}

bool ViewWindow::event(QEvent* event) {
    if (event->type() == FrameRequest) {
        framePosted_ = false;
        Present();
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        // Should the window system still hand the focus here, it goes back to the main window
        // at once, so the panel's focused control keeps it.
        if (QWindow* top = TopLevelOf(this)) {
            top->requestActivate();
        }
    }
    return QWindow::event(event);
}

void ViewWindow::exposeEvent(QExposeEvent* /*event*/) {
    // A native window keeps no copy of its picture: what the window system uncovers is drawn
    // afresh, as a paint message asks for it.
    Present();
}

void ViewWindow::mouseMoveEvent(QMouseEvent* event) {
    // A native window reports every move over it, pressed button or not.
    if (callbacks_.mouseMove) {
        callbacks_.mouseMove(event);
    }
}

bool ViewWindow::ForwardToTopLevel(QEvent* event) {
    QWindow* top = TopLevelOf(this);
    return top != nullptr && QCoreApplication::sendEvent(top, event);
}

void ViewWindow::keyPressEvent(QKeyEvent* event) {
    // Keys that still reach this window (should the window system give it the focus after
    // all) belong to the main window's focused control and its shortcuts.
    if (!ForwardToTopLevel(event)) {
        QWindow::keyPressEvent(event);
    }
}

void ViewWindow::keyReleaseEvent(QKeyEvent* event) {
    if (!ForwardToTopLevel(event)) {
        QWindow::keyReleaseEvent(event);
    }
}
