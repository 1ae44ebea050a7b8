#pragma once
// TOpenGL: the base of the main window. It owns the OpenGL surface (a native child window with
// its own context, placed in the client area), keeps the view state and draws a frame by
// replaying the one scene list that BuildScene leaves.

#include <QMainWindow>

#include "view_state.h"

class ViewWindow;

class TOpenGL : public QMainWindow {
    Q_OBJECT
public:
    explicit TOpenGL(QWidget* parent = nullptr);
    ~TOpenGL() override;

    // The pixel format every context of the program gets: RGB 8-8-8, 32-bit depth request,
    // double buffered, no alpha, stencil or accumulation. Must run before the application
    // object is created; the compatibility profile keeps display lists and glBegin working.
    static void SetupPixelFormat();

    ViewState View;

    void InitGL();
    void SetupLighting();
    void DrawScene();
    void ResizeGL();
    void DoneGL();
    void TrackMouse(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
    // Leaves in View.SceneList a display list that draws the whole model; runs with the
    // context current.
    virtual void BuildScene() = 0;

    // Repaint of the whole view without erasing; several requests before a paint give one.
    void RequestRepaint();
    // True from a repaint request until the frame has been drawn.
    bool FramePending() const { return framePending_; }
    // Whether an OpenGL context could be had for the view.
    bool HasContext() const;
    // Makes the view's context current; false when there is none.
    bool MakeCurrent();

    ClientSize ClientAreaSize() const;
    void SetClientSize(ClientSize size);
    // The native window the view draws on, and the widget that holds it in the client area.
    ViewWindow* ViewSurface() const { return view_; }
    QWidget* ViewArea() const { return viewArea_; }
    QWidget* ClientArea() const { return client_; }
    // Frames drawn so far, the unseen first one included.
    long FramesDrawn() const { return framesDrawn_; }

signals:
    void ClientResized();
    void MouseMoved(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
    void FramePainted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ContextReady();
    void SetFixedState();
    void InitialViewMatrix();
    void ContextLost();
    bool WMPaint();
    void ApplyProjection();
    bool ViewIsEmpty() const;

    QWidget* client_;
    ViewWindow* view_;
    QWidget* viewArea_;
    bool contextMade_ = false;
    bool released_ = false;
    bool framePending_ = false;
    long framesDrawn_ = 0;
    int viewportWidth_ = 0; // device pixels, as ResizeGL set them
    int viewportHeight_ = 0;
};
