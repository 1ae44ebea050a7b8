// SPDX-License-Identifier: MIT
#pragma once
// The surface the view draws on: a native child window with an OpenGL context of its own,
// drawn straight into the window's back buffer and shown with one swap. It hands its context
// events, frames and mouse moves to its owner, the view window's base TOpenGL.

#include <QImage>
#include <QWindow>
#include <functional>

class QOffscreenSurface;
class QOpenGLContext;
class QSurface;

class ViewWindow final : public QWindow {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void()> contextReady; // a (new) context exists and is current
        std::function<void()> contextLost;  // the context is about to go, still current
        // Draws one frame into the bound framebuffer; false when there was nothing to draw.
        std::function<bool()> paint;
        std::function<void(QMouseEvent*)> mouseMove;
    };

    ViewWindow();
    ~ViewWindow() override;
    void SetCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }

    // Makes the native window and its context with the default format and makes it current;
    // false when no OpenGL context can be had.
    bool CreateContext();
    // Lets the context go for good: nothing is drawn after this.
    void ReleaseContext();
    // Gives up the context and makes a new one, as after a lost context (a graphics reset);
    // the owner rebuilds what lived in the old one.
    bool ReplaceContext();
    bool IsValid() const;
    bool MakeCurrent();

    // One frame once the event queue has run empty; several requests before it give one. A
    // window that is not on the screen draws when it is exposed again.
    void RequestFrame();
    // Draws a frame now where it stands: on the screen when exposed, otherwise into the back
    // buffer of the hidden window (the unseen frame of the start).
    void DrawNow();
    // Draws the view afresh and returns the picture that goes to the screen.
    QImage grabFramebuffer();

protected:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QSurface* CurrentSurface();
    bool OnScreen();
    bool Draw();
    void Present();
    bool ForwardToTopLevel(QEvent* event);

    Callbacks callbacks_;
    QOpenGLContext* context_ = nullptr;
    QOffscreenSurface* offscreen_ = nullptr;
    bool framePosted_ = false;
};
