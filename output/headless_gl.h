// SPDX-License-Identifier: MIT
#pragma once
// An OpenGL context without a window system: EGL on Mesa's surfaceless platform, with a
// framebuffer object to draw into and read back.

#include <GL/gl.h>
#include <GL/glext.h>

#include <QImage>
#include <QString>

#include <memory>

namespace headless {

// The largest picture, in pixels per side, that the context can draw.
struct PixelLimit {
    int width;
    int height;
};

class Context {
public:
    // A compatibility-profile context made current on this thread; null with the reason in
    // `error` when there is none to be had.
    static std::unique_ptr<Context> Create(QString& error);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    PixelLimit MaxPicture() const;
    // Description of the implementation, for the version line of a benchmark.
    QString Renderer() const;

private:
    struct Egl;
    explicit Context(std::unique_ptr<Egl> egl);
    std::unique_ptr<Egl> egl_;
};

// glClipControl of the current context's implementation, or null.
PFNGLCLIPCONTROLPROC ClipControl();

// A framebuffer object of a fixed size, bound while it lives: RGBA8 colour and a depth buffer
// of the precision the window's surface gets.
class Framebuffer {
public:
    // Null with the reason in `error` when the implementation refuses the size; `noMemory`
    // (when given) is set when the reason is a lack of memory for the picture.
    static std::unique_ptr<Framebuffer> Create(int width, int height, QString& error,
                                               bool* noMemory = nullptr);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The picture drawn so far, without alpha; `topRowFirst` when it was drawn so
    // (frame::DrawTopRowFirst), otherwise bottom row first, as OpenGL counts. A null image
    // when there is no memory for it.
    QImage Read(bool topRowFirst) const;

private:
    Framebuffer(int width, int height);
    int width_;
    int height_;
    unsigned framebuffer_ = 0;
    unsigned colour_ = 0;
    unsigned depth_ = 0;
};

} // namespace headless
