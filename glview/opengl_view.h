// SPDX-License-Identifier: MIT
#pragma once
// TOpenGL: the base of the main window. It owns the OpenGL surface (a native child window with
// its own context, placed in the client area), keeps the view state and draws a frame by
// replaying the one scene list that BuildScene leaves.

#include <QMainWindow>

#include "core_program.h"
#include "scene_renderer.h"
#include "view_state.h"

class ViewWindow;

// The base of the main window and the shell of the program's core: the core decides, this
// window draws what it decides. The rest of the shell is the main window's.
class TOpenGL : public QMainWindow, public core::Shell {
    Q_OBJECT
public:
    explicit TOpenGL(QWidget* parent = nullptr);
    ~TOpenGL() override;

    // The pixel format every context of the program gets: RGB 8-8-8, 32-bit depth request,
    // double buffered, no alpha, stencil or accumulation. Must run before the application
    // object is created; the compatibility profile keeps display lists and glBegin working.
    static void SetupPixelFormat();

    // The program's state and rules; the view state the frames are drawn from is its View.
    core::Program Core{*this};
    ViewState& View = Core.View;

    void InitGL();
    void DrawScene();
    void ResizeGL();
    void DoneGL();
    void TrackMouse(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
    // Leaves in SceneList() a display list that draws the whole model; runs with the context
    // current.
    virtual void BuildScene() = 0;
    // The cylinder whose number beside the view stands out as the last fired; 0 for none.
    virtual int LabelledCylinder() const { return Core.LastFired(); }
    GLuint SceneList() const { return renderer_.SceneList(); }
    // Draws `list` from now on in place of the scene, for tests and benchmarks that compile
    // lists of their own.
    void SetSceneList(GLuint list) { renderer_.Adopt(list); }

    // The core's wishes that concern the view.
    void CompileScene(const engine::EnginePose& pose, bool newLayout) override;

    // Repaint of the whole view without erasing; several requests before a paint give one.
    void RequestRepaint() override;
    // True from a repaint request until the frame has been drawn.
    bool FramePending() const { return framePending_; }
    // Whether an OpenGL context could be had for the view.
    bool HasContext() const;
    // Makes the view's context current; false when there is none.
    bool MakeCurrent();

    ClientSize ClientAreaSize() const;
    void SetClientSize(ClientSize size);
    // How far below the client area's top edge the view starts (0 but in projector mode);
    // the next ResizeGL places it there.
    void SetViewTop(int top) { viewTop_ = top; }
    // The native window the view draws on, and the widget that holds it in the client area.
    ViewWindow* ViewSurface() const { return view_; }
    QWidget* ViewArea() const { return viewArea_; }
    QWidget* ClientArea() const { return client_; }
    // The view as it is now, drawn afresh at `scale` device pixels per window pixel into a
    // picture of its own; the pending turn stays pending. Null without a context.
    QImage RenderPicture(double scale);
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
    void ContextLost();
    bool WMPaint();
    // The frame's size in device pixels.
    QSize ViewportPixels() const;
    void DrawLabels(QSize pixels) const;

    SceneRenderer renderer_;

    QWidget* client_;
    ViewWindow* view_;
    QWidget* viewArea_;
    bool contextMade_ = false;
    bool released_ = false;
    bool framePending_ = false;
    long framesDrawn_ = 0;
    int viewTop_ = 0;
    int viewportWidth_ = 0; // device pixels, as ResizeGL set them; 0 before it ran
    int viewportHeight_ = 0;
};
