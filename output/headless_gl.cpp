// SPDX-License-Identifier: MIT
#include "headless_gl.h"

#include <QCoreApplication>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

#include "image_files.h"

namespace headless {

namespace {

// The framebuffer-object entry points, looked up at run time: the GL library exports only
// OpenGL 1.x to code that links it directly.
struct FramebufferFunctions {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;

    bool Load() {
        const auto get = [](auto& f, const char* name) {
            f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(eglGetProcAddress(name));
            return f != nullptr;
        };
        return get(genFramebuffers, "glGenFramebuffers") &&
               get(deleteFramebuffers, "glDeleteFramebuffers") &&
               get(bindFramebuffer, "glBindFramebuffer") &&
               get(genRenderbuffers, "glGenRenderbuffers") &&
               get(deleteRenderbuffers, "glDeleteRenderbuffers") &&
               get(bindRenderbuffer, "glBindRenderbuffer") &&
               get(renderbufferStorage, "glRenderbufferStorage") &&
               get(framebufferRenderbuffer, "glFramebufferRenderbuffer") &&
               get(checkFramebufferStatus, "glCheckFramebufferStatus");
    }
};

FramebufferFunctions fbo;

// The depth precision of the window's view: its window asks for a packed 24-bit depth and
// 8-bit stencil buffer, as the copied picture's framebuffer object has. Lines and points of
// the model lie close enough for the depth tests to differ at another precision (a native
// window that asks for 32 bits under Xvfb gets them), so this must follow the window; the
// picture tests against the window tell.
constexpr int WindowDepthBits = 24;

struct DepthBuffer {
    GLenum format;
    GLenum attachment;
};
constexpr DepthBuffer Depth = WindowDepthBits == 24
                                  ? DepthBuffer{GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT}
                                  : DepthBuffer{GL_DEPTH_COMPONENT32, GL_DEPTH_ATTACHMENT};

constexpr uchar OpaqueAlpha = 0xff;

// `what` is marked for translation where it is named.
QString EglError(const char* what) {
    return QCoreApplication::translate("CommandLine", "%1 ist gescheitert (EGL-Fehler 0x%2)")
        .arg(QCoreApplication::translate("CommandLine", what))
        .arg(eglGetError(), 4, 16, QLatin1Char('0'));
}

} // namespace

struct Context::Egl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;

    ~Egl() {
        if (display == EGL_NO_DISPLAY) {
            return;
        }
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context != EGL_NO_CONTEXT) {
            eglDestroyContext(display, context);
        }
        eglTerminate(display);
    }
};

Context::Context(std::unique_ptr<Egl> egl) : egl_(std::move(egl)) {}
Context::~Context() = default;

std::unique_ptr<Context> Context::Create(QString& error) {
    const auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) {
        error = QCoreApplication::translate("CommandLine", "EGL bietet keine Plattformanzeigen");
        return nullptr;
    }
    auto egl = std::make_unique<Egl>();
    EGLDisplay display =
        getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        error = EglError(
            QT_TRANSLATE_NOOP("CommandLine", "das Öffnen der EGL-Anzeige ohne Oberfläche"));
        return nullptr;
    }
    if (eglInitialize(display, nullptr, nullptr) != EGL_TRUE) {
        error = EglError(QT_TRANSLATE_NOOP("CommandLine", "das Initialisieren von EGL"));
        return nullptr;
    }
    egl->display = display;
    if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) {
        error = EglError(QT_TRANSLATE_NOOP("CommandLine", "die Wahl von Desktop-OpenGL"));
        return nullptr;
    }
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, 0, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    if (eglChooseConfig(display, configAttributes, &config, 1, &configs) != EGL_TRUE ||
        configs < 1) {
        error =
            EglError(QT_TRANSLATE_NOOP("CommandLine", "die Suche nach einer OpenGL-Konfiguration"));
        return nullptr;
    }
    // Display lists, glBegin and the fixed-function pipeline need the compatibility profile.
    const EGLint contextAttributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
    egl->context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (egl->context == EGL_NO_CONTEXT) {
        error = EglError(QT_TRANSLATE_NOOP("CommandLine", "das Anlegen eines OpenGL-Kontexts"));
        return nullptr;
    }
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl->context) != EGL_TRUE) {
        error = EglError(QT_TRANSLATE_NOOP("CommandLine", "das Aktivieren des OpenGL-Kontexts"));
        return nullptr;
    }
    if (!fbo.Load()) {
        error = QCoreApplication::translate("CommandLine",
                                            "der OpenGL-Kontext hat keine Framebuffer-Objekte");
        return nullptr;
    }
    return std::unique_ptr<Context>(new Context(std::move(egl)));
}

PixelLimit Context::MaxPicture() const {
    GLint renderbuffer = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    GLint viewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    return {std::min(renderbuffer, viewport[0]), std::min(renderbuffer, viewport[1])};
}

QString Context::Renderer() const {
    const auto text = [](GLenum name) {
        return QString::fromLatin1(reinterpret_cast<const char*>(glGetString(name)));
    };
    return text(GL_RENDERER) + QStringLiteral(", OpenGL ") + text(GL_VERSION);
}

Framebuffer::Framebuffer(int width, int height) : width_(width), height_(height) {}

std::unique_ptr<Framebuffer> Framebuffer::Create(int width, int height, QString& error,
                                                 bool* noMemory) {
    std::unique_ptr<Framebuffer> f(new Framebuffer(width, height));
    fbo.genFramebuffers(1, &f->framebuffer_);
    fbo.bindFramebuffer(GL_FRAMEBUFFER, f->framebuffer_);
    fbo.genRenderbuffers(1, &f->colour_);
    fbo.bindRenderbuffer(GL_RENDERBUFFER, f->colour_);
    fbo.renderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    fbo.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, f->colour_);
    fbo.genRenderbuffers(1, &f->depth_);
    fbo.bindRenderbuffer(GL_RENDERBUFFER, f->depth_);
    fbo.renderbufferStorage(GL_RENDERBUFFER, Depth.format, width, height);
    fbo.framebufferRenderbuffer(GL_FRAMEBUFFER, Depth.attachment, GL_RENDERBUFFER, f->depth_);
    const GLenum status = fbo.checkFramebufferStatus(GL_FRAMEBUFFER);
    // Within the context's limits, Mesa leaves an attachment incomplete when it found no
    // memory for the storage.
    if (status == GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT) {
        error = output::NoMemoryFor(width, height);
        if (noMemory != nullptr) {
            *noMemory = true;
        }
        return nullptr;
    }
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = QCoreApplication::translate("CommandLine",
                                            "ein Framebuffer von %1 x %2 ist unvollständig "
                                            "(Status 0x%3, Fehler 0x%4)")
                    .arg(width)
                    .arg(height)
                    .arg(status, 4, 16, QLatin1Char('0'))
                    .arg(glGetError(), 4, 16, QLatin1Char('0'));
        return nullptr;
    }
    return f;
}

Framebuffer::~Framebuffer() {
    fbo.bindFramebuffer(GL_FRAMEBUFFER, 0);
    fbo.deleteRenderbuffers(1, &depth_);
    fbo.deleteRenderbuffers(1, &colour_);
    fbo.deleteFramebuffers(1, &framebuffer_);
}

PFNGLCLIPCONTROLPROC ClipControl() {
    return reinterpret_cast<PFNGLCLIPCONTROLPROC>(eglGetProcAddress("glClipControl"));
}

QImage Framebuffer::Read(bool topRowFirst) const {
    QImage image(width_, height_, QImage::Format_RGBX8888);
    if (image.isNull()) {
        return {}; // no memory for it
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, static_cast<GLint>(image.bytesPerLine() / 4));
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    // The alpha the drawing left is no part of the picture.
    for (int y = 0; y < height_; ++y) {
        uchar* pixel = image.scanLine(y);
        for (int x = 0; x < width_; ++x, pixel += 4) {
            pixel[3] = OpaqueAlpha;
        }
    }
    if (!topRowFirst) {
        image.mirror();
    }
    // Converted in place: a picture of thousands of pixels a side is not held twice.
    return std::move(image).convertToFormat(QImage::Format_RGB32);
}

} // namespace headless
