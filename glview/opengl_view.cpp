#include "opengl_view.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QSurfaceFormat>

#include "view_widget.h"

// Off unless asked for (QT_LOGGING_RULES="kurbelschau.view.debug=true"): lets a test of the
// whole process see that the view let go of its OpenGL resources before the exit.
Q_LOGGING_CATEGORY(lcView, "kurbelschau.view", QtInfoMsg)

namespace {

constexpr float InitialZoom = 40.0f;
constexpr float InitialTiltDeg = 45.0f; // about the screen's x axis
constexpr float InitialTurnDeg = 30.0f; // about -y
// The rotated model sits half a unit right of the view's centre.
constexpr float ModelShiftX = 0.5f;
constexpr float BackgroundDepth = -200.0f;
// The client area at start: 632 x 434 below the menu bar.
constexpr int InitialClientWidth = 632;
constexpr int InitialClientHeight = 434;

constexpr GLfloat LightAmbient[] = {0.5f, 0.5f, 0.5f, 1.0f};
constexpr GLfloat LightDiffuse[] = {0.3f, 0.3f, 0.3f, 1.0f};
constexpr GLfloat LightSpecular[] = {0.2f, 0.2f, 0.2f, 1.0f};
// w = 1: a point light above the view, on the viewer's side, fixed to the eye.
constexpr GLfloat LightPosition[] = {0.0f, 1000.0f, 1000.0f, 1.0f};

} // namespace

TOpenGL::TOpenGL(QWidget* parent) : QMainWindow(parent) {
    client_ = new QWidget(this);
    client_->setObjectName("ClientArea");
    client_->installEventFilter(this);
    setCentralWidget(client_);
    view_ = new ViewWidget(client_);
    view_->setObjectName("View");
    view_->setFormat(QSurfaceFormat::defaultFormat());
    client_->resize(InitialClientWidth, InitialClientHeight);
    view_->setGeometry(0, 0, InitialClientWidth, InitialClientHeight);
    view_->SetCallbacks({
        [this] { ContextReady(); },
        [this] { ContextLost(); },
        [this] { WMPaint(); },
        [this](QMouseEvent* e) {
            const QPoint p = e->position().toPoint();
            emit MouseMoved(view_, e->modifiers(), p.x(), p.y());
        },
    });
}

TOpenGL::~TOpenGL() = default;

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
    QSurfaceFormat::setDefaultFormat(format);
    // The view's context is made before the window is first shown (for the unseen first
    // frame); sharing with the window's compositing context lets its picture reach the screen.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void TOpenGL::InitGL() {
    View.DisplayMode = DisplayFaces;
    View.Zoom = InitialZoom;
    View.CrankAngle = 0;
    // Qt makes the widget's context only when it is first drawn; grabbing the hidden widget
    // makes it now, runs ContextReady (the fixed state and the first BuildScene) and draws the
    // unseen first frame, which consumes the rotation pending before this call. The native
    // window must exist first: only then does the context share with the one that puts the
    // window on the screen, and the picture is seen.
    winId();
    view_->grabFramebuffer();
}

bool TOpenGL::HasContext() const {
    return !released_ && view_->isValid();
}

bool TOpenGL::MakeCurrent() {
    if (!HasContext()) {
        return false;
    }
    view_->makeCurrent();
    return true;
}

void TOpenGL::ContextReady() {
    SetFixedState();
    if (!contextMade_) {
        contextMade_ = true;
        InitialViewMatrix();
        const ClientSize client = ClientAreaSize();
        View.ViewRect = {0, 0, client.width, client.height, 0, 0};
        UpdateExtent(View.ViewRect);
        View.Aspect = static_cast<double>(View.ViewRect.Width) / View.ViewRect.Height;
    } else {
        // A replacement context: the lists of the old one are gone, so the scene is built
        // anew (with its part lists) and the projection restored; the view turns on as it was.
        ApplyProjection();
    }
    BuildScene();
}

void TOpenGL::SetFixedState() {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    // The program has always been seen with the local viewer on and OpenGL's default
    // light-model ambient colour; both are set here by their own calls.
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
    SetupLighting();
}

void TOpenGL::InitialViewMatrix() {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(InitialTiltDeg, 1, 0, 0);
    glRotatef(InitialTurnDeg, 0, -1, 0);
    glGetFloatv(GL_MODELVIEW_MATRIX, View.ViewMatrix.data());
}

void TOpenGL::SetupLighting() {
    glMatrixMode(GL_MODELVIEW);
    // Given under the identity, the position stays fixed to the viewer while the model turns.
    glLoadIdentity();
    glEnable(GL_LIGHT0);
    glLightfv(GL_LIGHT0, GL_POSITION, LightPosition);
    glLightfv(GL_LIGHT0, GL_AMBIENT, LightAmbient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, LightDiffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, LightSpecular);
}

void TOpenGL::ContextLost() {
    // The lists die with the context; a name of the old one must not be taken for a list of
    // the next.
    View.SceneList = 0;
}

bool TOpenGL::ViewIsEmpty() const {
    return View.ViewRect.Width <= 0 || View.ViewRect.Height <= 0 || !(View.Aspect > 0);
}

void TOpenGL::WMPaint() {
    if (ViewIsEmpty()) {
        return; // nothing to draw into, and no projection to divide by zero
    }
    // Qt sets the viewport to the whole widget before every paint; the view keeps its own.
    if (viewportWidth_ > 0 && viewportHeight_ > 0) {
        glViewport(0, 0, viewportWidth_, viewportHeight_);
    }
    DrawScene();
    framePending_ = false;
    ++framesDrawn_;
    emit FramePainted();
}

void TOpenGL::ApplyProjection() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const OrthoBounds b = ProjectionBounds(View.Zoom, View.Aspect);
    glOrtho(b.left, b.right, b.bottom, b.top, b.nearPlane, b.farPlane);
}

void TOpenGL::DrawScene() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ApplyProjection();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (View.DisplayMode == DisplayFaces) {
        DrawBackground();
    }
    // Pre-multiplying turns the model about an axis fixed to the screen.
    glRotatef(View.ViewAngle, View.ViewAxis.x, View.ViewAxis.y, View.ViewAxis.z);
    View.ViewAngle = 0;
    glMultMatrixf(View.ViewMatrix.data());
    glGetFloatv(GL_MODELVIEW_MATRIX, View.ViewMatrix.data());
    glLoadIdentity();
    glTranslatef(ModelShiftX, 0, 0);
    glMultMatrixf(View.ViewMatrix.data());
    switch (View.DisplayMode) {
    case DisplayFaces:
        glPolygonMode(GL_FRONT, GL_FILL);
        break;
    case DisplayLines:
        glPolygonMode(GL_FRONT, GL_LINE);
        break;
    case DisplayPoints:
        glPolygonMode(GL_FRONT, GL_POINT);
        break;
    default:
        break;
    }
    glCallList(View.SceneList);
}

void TOpenGL::DrawBackground() {
    glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const float x = View.Zoom;
    const auto y = static_cast<float>(View.Zoom / View.Aspect);
    // Counter-clockwise as the viewer sees it, so culling keeps it; smooth shading grades it
    // from light blue at the bottom to dark grey at the top.
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    glColor4f(0.5f, 0.5f, 1.0f, 0.5f);
    glVertex3f(-x, -y, BackgroundDepth);
    glVertex3f(x, -y, BackgroundDepth);
    glColor4f(0.2f, 0.2f, 0.2f, 1.0f);
    glVertex3f(x, y, BackgroundDepth);
    glVertex3f(-x, y, BackgroundDepth);
    glEnd();
}

void TOpenGL::ResizeGL() {
    const ClientSize client = ClientAreaSize();
    const ClientSize clamped = ClampClientSize(client);
    if (!(clamped == client)) {
        SetClientSize(clamped);
    }
    const TRect& r = View.ViewRect;
    if (r.Width > 0 && r.Height > 0) {
        View.Aspect = static_cast<double>(r.Width) / r.Height;
        view_->setGeometry(0, 0, r.Width, r.Height);
        const qreal ratio = view_->devicePixelRatioF();
        viewportWidth_ = qRound(r.Width * ratio);
        viewportHeight_ = qRound(r.Height * ratio);
        // Before the context exists there is nothing to set; it takes the values when made.
        if (MakeCurrent()) {
            ApplyProjection();
            glViewport(0, 0, viewportWidth_, viewportHeight_);
        }
    }
    RequestRepaint();
}

void TOpenGL::DoneGL() {
    if (MakeCurrent()) {
        glDeleteLists(View.SceneList, 1);
        view_->doneCurrent();
        qCDebug(lcView) << "DoneGL: scene list" << View.SceneList << "deleted, context released";
    }
    released_ = true;
}

void TOpenGL::TrackMouse(QObject* /*sender*/, Qt::KeyboardModifiers /*shift*/, int x, int y) {
    if (View.ViewRect.Width <= 0 || View.ViewRect.Height <= 0) {
        return;
    }
    const PendingRotation r = MouseRotation(x, y, View.ViewRect.Width, View.ViewRect.Height);
    View.ViewAngle = r.angle;
    View.ViewAxis = r.axis;
    RequestRepaint();
}

void TOpenGL::RequestRepaint() {
    if (released_) {
        return;
    }
    framePending_ = true;
    view_->update();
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
