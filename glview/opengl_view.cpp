// SPDX-License-Identifier: MIT
#include "opengl_view.h"

#include <QEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>

#include "frame_drawing.h"
#include "view_window.h"
#include "window_view.h"

// Off unless asked for (QT_LOGGING_RULES="kurbelschau.view.debug=true"): lets a test of the
// whole process see that the view let go of its OpenGL resources before the exit.
Q_LOGGING_CATEGORY(lcView, "kurbelschau.view", QtInfoMsg)

TOpenGL::TOpenGL(QWidget* parent) : QMainWindow(parent) {
    client_ = new QWidget(this);
    client_->setObjectName("ClientArea");
    client_->installEventFilter(this);
    setCentralWidget(client_);
    // A native window of its own: a widget's OpenGL picture would also be composed with the
    // rest of the window by a second, textured pass of the whole window on every frame.
    view_ = new ViewWindow;
    view_->setObjectName("View");
    view_->resize(window_view::ClientWidth, window_view::ClientHeight);
    // The container owns the window from here on.
    viewArea_ = QWidget::createWindowContainer(view_, client_);
    viewArea_->setObjectName("ViewArea");
    // The view is no stop of the panel's tab order and never takes the focus from it.
    viewArea_->setFocusPolicy(Qt::NoFocus);
    viewArea_->setCursor(Qt::CrossCursor);
    client_->resize(window_view::ClientWidth, window_view::ClientHeight);
    viewArea_->setGeometry(0, 0, window_view::ClientWidth, window_view::ClientHeight);
    view_->SetCallbacks({
        [this] { ContextReady(); },
        [this] { ContextLost(); },
        [this] { return WMPaint(); },
        [this](QMouseEvent* e) {
            const QPoint p = e->position().toPoint();
            emit MouseMoved(view_, e->modifiers(), p.x(), p.y());
        },
    });
}

TOpenGL::~TOpenGL() {
    // The view window outlives this object by a little (it goes with the base's children):
    // nothing may call back here.
    view_->SetCallbacks({});
}

void TOpenGL::SetupPixelFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(0);
    format.setDepthBufferSize(32);
    format.setStencilBufferSize(0);
    // The swap interval keeps its default of one: on a real display every swap waits for the
    // display's refresh, and the animation never runs faster than the screen can show it.
    QSurfaceFormat::setDefaultFormat(format);
}

void TOpenGL::InitGL() {
    const ClientSize client = ClientAreaSize();
    Core.InitView(client.width, client.height);
    // The main window's native window first, then the view's inside it, its context made
    // current: ContextReady sets the fixed state and runs the first BuildScene. The window is
    // not shown yet, so the first frame is drawn unseen; it consumes the rotation pending
    // before this call.
    winId();
    if (view_->CreateContext()) {
        view_->DrawNow();
    }
}

bool TOpenGL::HasContext() const {
    return !released_ && view_->IsValid();
}

bool TOpenGL::MakeCurrent() {
    return HasContext() && view_->MakeCurrent();
}

void TOpenGL::ContextReady() {
    if (!contextMade_) {
        contextMade_ = true;
        BuildScene();
        return;
    }
    // A replacement context: the lists of the old one are gone, so the same pose is compiled
    // anew (with its part lists); every frame sets its own state, and the view turns on as it
    // was.
    Core.Recompile();
}

void TOpenGL::CompileScene(const engine::EnginePose& pose, bool newLayout) {
    if (MakeCurrent()) {
        renderer_.Compile(pose, View.DisplayMode, newLayout);
    }
}

void TOpenGL::ContextLost() {
    // The lists die with the context; a name of the old one must not be taken for a list of
    // the next.
    renderer_.Forget();
}

bool TOpenGL::WMPaint() {
    if (released_ || View.IsEmpty()) {
        return false; // nothing to draw into, and no projection to divide by zero
    }
    // The request is met by this frame; one made while it is drawn asks for the next.
    framePending_ = false;
    DrawScene();
    ++framesDrawn_;
    // Still before the swap: whoever listens may read the frame just drawn.
    emit FramePainted();
    return true;
}

QSize TOpenGL::ViewportPixels() const {
    if (viewportWidth_ > 0 && viewportHeight_ > 0) {
        return {viewportWidth_, viewportHeight_};
    }
    // Before the first resize the view takes the whole window it draws on.
    return view_->size() * view_->devicePixelRatio();
}

void TOpenGL::DrawScene() {
    const QSize pixels = ViewportPixels();
    renderer_.Draw(View, pixels.width(), pixels.height());
    DrawLabels(pixels);
}

void TOpenGL::DrawLabels(QSize pixels) const {
    if (Core.CylinderNumbers()) {
        SceneRenderer::DrawLabels(core::CylinderLabels(Core.Pose(), View, LabelledCylinder(),
                                                       pixels.width(), pixels.height()),
                                  pixels.width(), pixels.height());
    }
}

QImage TOpenGL::RenderPicture(double scale) {
    if (released_ || View.IsEmpty() || !MakeCurrent()) {
        return {};
    }
    const QSize pixels(qRound(View.ViewRect.Width * scale), qRound(View.ViewRect.Height * scale));
    // A packed depth and stencil buffer, as the exporter draws into: the same depth precision
    // gives the same pixels.
    QOpenGLFramebufferObject target(pixels, QOpenGLFramebufferObject::CombinedDepthStencil);
    if (!target.isValid() || !target.bind()) {
        return {};
    }
    // Drawn as the window's buffer is filled, as the exporter draws: the window's own pixels.
    const auto clipControl = reinterpret_cast<PFNGLCLIPCONTROLPROC>(
        QOpenGLContext::currentContext()->getProcAddress("glClipControl"));
    const bool topRowFirst = frame::DrawTopRowFirst(clipControl);
    // What is shown, not what is still to come: a pending turn stays pending.
    renderer_.Redraw(View, pixels.width(), pixels.height());
    DrawLabels(pixels);
    // Read as it was drawn: the alpha the drawing left is no part of the picture, and must not
    // be taken for a premultiplied one.
    QImage picture(pixels, QImage::Format_RGBA8888);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.bits());
    target.release();
    if (topRowFirst) {
        frame::DrawBottomRowFirst(clipControl); // the window's origin again
    } else {
        picture.mirror(); // OpenGL counts rows from the bottom
    }
    picture = picture.convertToFormat(QImage::Format_RGBX8888);
    return picture.convertToFormat(QImage::Format_RGB32);
}

void TOpenGL::ResizeGL() {
    const ClientSize client = ClientAreaSize();
    const ClientSize clamped = ClampClientSize(client);
    if (!(clamped == client)) {
        SetClientSize(clamped);
    }
    const TRect& r = View.ViewRect;
    if (r.Width > 0 && r.Height > 0) {
        View.UpdateAspect();
        viewArea_->setGeometry(0, viewTop_, r.Width, r.Height);
        const qreal ratio = view_->devicePixelRatio();
        // The next frame sets them, with its projection.
        viewportWidth_ = qRound(r.Width * ratio);
        viewportHeight_ = qRound(r.Height * ratio);
    }
    RequestRepaint();
}

void TOpenGL::DoneGL() {
    if (MakeCurrent()) {
        renderer_.Release();
        view_->ReleaseContext();
        qCDebug(lcView) << "DoneGL: scene list" << renderer_.SceneList()
                        << "deleted, context released";
    }
    released_ = true;
}

void TOpenGL::TrackMouse(QObject* /*sender*/, Qt::KeyboardModifiers /*shift*/, int x, int y) {
    Core.TrackMouse(x, y);
}

void TOpenGL::RequestRepaint() {
    if (released_) {
        return;
    }
    framePending_ = true;
    view_->RequestFrame();
}

ClientSize TOpenGL::ClientAreaSize() const {
    return {client_->width(), client_->height()};
}

void TOpenGL::SetClientSize(ClientSize size) {
    // The frame and the menu bar keep their size; the window grows by what the client needs.
    resize(width() + size.width - client_->width(), height() + size.height - client_->height());
}

bool TOpenGL::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) {
        emit ClientResized();
    }
    return QMainWindow::eventFilter(watched, event);
}
