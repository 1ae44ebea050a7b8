#pragma once
// The surface the view draws on: a QOpenGLWidget that hands its context events, paints and
// mouse moves to its owner, the view window.

#include <functional>

#include <QOpenGLWidget>

class ViewWidget final : public QOpenGLWidget {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void()> contextReady; // a (new) context exists and is current
        std::function<void()> contextLost;  // the context is about to go, still current
        std::function<void()> paint;        // draw one frame into the widget's framebuffer
        std::function<void(QMouseEvent*)> mouseMove;
    };

    explicit ViewWidget(QWidget* parent);
    ~ViewWidget() override;
    void SetCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }

protected:
    void initializeGL() override;
    void paintGL() override;
    void resizeGL(int, int) override {}
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Callbacks callbacks_;
};
