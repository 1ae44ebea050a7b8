// SPDX-License-Identifier: MIT
// Time to compile one scene list, as every animation step does: into a real OpenGL context
// (OpenGlSink), and into sinks that call no OpenGL at all (RecordingGl, NullSink), so the
// engine's own work and the GlSink seam can be set against what OpenGL costs. The Replay cases
// send one recorded scene list to OpenGL directly, to OpenGL through the seam, and through the
// seam to nothing, so the virtual calls are measured apart from the engine's arithmetic.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>

#include <cstdio>
#include <string>

#include "crank_step.h"
#include "opengl_sink.h"
#include "pose.h"
#include "program.h"
#include "recording_gl.h"
#include "scene.h"

namespace {

using testing_support::Command;
using testing_support::CommandList;
using testing_support::Op;
using testing_support::RecordingGl;

// The program's first step width, clockwise.
constexpr int StepWidth = 4;

// Drops every command; what is left of a build is the engine's arithmetic and one virtual call
// per command. List names behave just enough for BuildScene to take the per-frame path.
class NullSink final : public engine::GlSink {
public:
    void Begin(GLenum) override {}
    void End() override {}
    void Vertex(GLfloat, GLfloat, GLfloat) override {}
    void Normal(GLfloat, GLfloat, GLfloat) override {}
    void Color3(GLfloat, GLfloat, GLfloat) override {}
    void Color4(GLfloat, GLfloat, GLfloat, GLfloat) override {}
    void Materialfv(GLenum, GLenum, const GLfloat*) override {}
    void ColorMaterial(GLenum, GLenum) override {}
    void Translate(GLfloat, GLfloat, GLfloat) override {}
    void Rotate(GLfloat, GLfloat, GLfloat, GLfloat) override {}
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Enable(GLenum) override {}
    void Disable(GLenum) override {}
    void BlendFunc(GLenum, GLenum) override {}
    void PushAttrib(GLbitfield) override {}
    void PopAttrib() override {}
    void NewList(GLuint, GLenum) override {}
    void EndList() override {}
    void CallList(GLuint) override {}
    bool IsList(GLuint list) override { return list != 0; }
    void DeleteLists(GLuint, GLsizei) override {}
    GLuint GenLists(GLsizei) override { return ++lastName_; }

private:
    GLuint lastName_ = 100;
};

// Called once per build: the recorder keeps every list-management call it is given, and
// without this its log would grow with the iteration count.
void AfterBuild(engine::GlSink&) {}
void AfterBuild(RecordingGl& gl) {
    gl.immediate.clear();
}

// Range 0: cylinders; range 1: drawing style (1 faces, 2 lines).
template <class Sink> void SceneBuild(benchmark::State& state, Sink& sink) {
    engine::EngineState engine;
    engine.SetLayout(static_cast<int>(state.range(0)));
    const int displayMode = static_cast<int>(state.range(1));
    int crankAngle = 0;
    GLuint sceneList = 0;
    // The first build also compiles the part lists, as after a layout change; not timed.
    engine::BuildScene(sink, engine::ComputePose(engine, crankAngle, true), displayMode, sceneList);
    AfterBuild(sink);
    for (auto _ : state) {
        // A step's whole build: the pose, then its scene list.
        const int from = crankAngle;
        crankAngle = AdvanceCrankAngle(crankAngle, StepWidth, true);
        engine::BuildScene(sink, engine::ComputePose(engine, crankAngle, true, from), displayMode,
                           sceneList);
        AfterBuild(sink);
    }
    sink.DeleteLists(sceneList, 1);
    state.SetLabel(std::string(engine.CylinderCount == 6 ? "V6 " : "V12 ") +
                   (displayMode == 1 ? "faces" : "lines"));
}

void BM_SceneBuild_OpenGl(benchmark::State& state) {
    engine::OpenGlSink gl;
    SceneBuild(state, gl);
}

void BM_SceneBuild_Recording(benchmark::State& state) {
    RecordingGl gl;
    SceneBuild(state, gl);
}

void BM_SceneBuild_NullSink(benchmark::State& state) {
    NullSink gl;
    SceneBuild(state, gl);
}

void LayoutsAndStyles(benchmark::internal::Benchmark* b) {
    b->ArgNames({"cyl", "style"});
    for (int cylinders : {6, 12}) {
        for (int style : {1, 2}) {
            b->Args({cylinders, style});
        }
    }
}

BENCHMARK(BM_SceneBuild_OpenGl)->Apply(LayoutsAndStyles);
BENCHMARK(BM_SceneBuild_Recording)->Apply(LayoutsAndStyles);
BENCHMARK(BM_SceneBuild_NullSink)->Apply(LayoutsAndStyles);

// One scene list's commands, recorded at a crank angle where no cylinder is at ignition.
CommandList RecordSceneList(int cylinders) {
    RecordingGl recorder;
    engine::EngineState engine;
    engine.SetLayout(cylinders);
    GLuint sceneList = 0;
    engine::BuildScene(recorder, engine::ComputePose(engine, StepWidth, true), 1, sceneList);
    return recorder.lists.at(sceneList);
}

// Sends each command either straight to OpenGL or through the seam; the switch is the same in
// both, so only the kind of call differs.
struct DirectGl {
    void Begin(GLenum mode) { glBegin(mode); }
    void End() { glEnd(); }
    void Vertex(GLfloat x, GLfloat y, GLfloat z) { glVertex3f(x, y, z); }
    void Normal(GLfloat x, GLfloat y, GLfloat z) { glNormal3f(x, y, z); }
    void Color3(GLfloat r, GLfloat g, GLfloat b) { glColor3f(r, g, b); }
    void Color4(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { glColor4f(r, g, b, a); }
    void Materialfv(GLenum f, GLenum p, const GLfloat* v) { glMaterialfv(f, p, v); }
    void ColorMaterial(GLenum f, GLenum m) { glColorMaterial(f, m); }
    void Translate(GLfloat x, GLfloat y, GLfloat z) { glTranslatef(x, y, z); }
    void Rotate(GLfloat a, GLfloat x, GLfloat y, GLfloat z) { glRotatef(a, x, y, z); }
    void PushMatrix() { glPushMatrix(); }
    void PopMatrix() { glPopMatrix(); }
    void Enable(GLenum cap) { glEnable(cap); }
    void Disable(GLenum cap) { glDisable(cap); }
    void BlendFunc(GLenum s, GLenum d) { glBlendFunc(s, d); }
    void PushAttrib(GLbitfield mask) { glPushAttrib(mask); }
    void PopAttrib() { glPopAttrib(); }
    void CallList(GLuint list) { glCallList(list); }
};

template <class Target> void Send(Target& gl, const CommandList& commands) {
    for (const Command& c : commands) {
        const auto& v = c.v;
        switch (c.op) {
        case Op::Begin:
            gl.Begin(c.a);
            break;
        case Op::End:
            gl.End();
            break;
        case Op::Vertex:
            gl.Vertex(v[0], v[1], v[2]);
            break;
        case Op::Normal:
            gl.Normal(v[0], v[1], v[2]);
            break;
        case Op::Color3:
            gl.Color3(v[0], v[1], v[2]);
            break;
        case Op::Color4:
            gl.Color4(v[0], v[1], v[2], v[3]);
            break;
        case Op::Materialfv:
            gl.Materialfv(c.a, c.b, v.data());
            break;
        case Op::ColorMaterial:
            gl.ColorMaterial(c.a, c.b);
            break;
        case Op::Translate:
            gl.Translate(v[0], v[1], v[2]);
            break;
        case Op::Rotate:
            gl.Rotate(v[0], v[1], v[2], v[3]);
            break;
        case Op::PushMatrix:
            gl.PushMatrix();
            break;
        case Op::PopMatrix:
            gl.PopMatrix();
            break;
        case Op::Enable:
            gl.Enable(c.a);
            break;
        case Op::Disable:
            gl.Disable(c.a);
            break;
        case Op::BlendFunc:
            gl.BlendFunc(c.a, c.b);
            break;
        case Op::PushAttrib:
            gl.PushAttrib(c.a);
            break;
        case Op::PopAttrib:
            gl.PopAttrib();
            break;
        case Op::CallList:
            gl.CallList(c.list);
            break;
        default:
            break; // list management happens around the replay
        }
    }
}

template <class Target> void Replay(benchmark::State& state, Target& gl) {
    // The part lists the recorded list calls must exist, as in the program.
    engine::OpenGlSink setup;
    engine::EngineState engine;
    engine.SetLayout(static_cast<int>(state.range(0)));
    GLuint sceneList = 0;
    engine::BuildScene(setup, engine::ComputePose(engine, 0, true), 1, sceneList);
    const CommandList commands = RecordSceneList(engine.CylinderCount);
    for (auto _ : state) {
        glDeleteLists(sceneList, 1);
        sceneList = glGenLists(1);
        glNewList(sceneList, GL_COMPILE);
        Send(gl, commands);
        glEndList();
    }
    glDeleteLists(sceneList, 1);
    state.counters["commands"] = static_cast<double>(commands.size());
}

void BM_Replay_Direct(benchmark::State& state) {
    DirectGl gl;
    Replay(state, gl);
}

void BM_Replay_ThroughSink(benchmark::State& state) {
    engine::OpenGlSink sink;
    engine::GlSink* gl = &sink;
    // The compiler must not see the sink's type, or it would call OpenGL directly.
    benchmark::DoNotOptimize(gl);
    Replay(state, *gl);
}

// The seam with nothing behind it: the switch and one virtual call per command, no OpenGL. An
// upper bound of what the seam adds to a build, clear of OpenGL's own variation.
void BM_Replay_NullSink(benchmark::State& state) {
    const CommandList commands = RecordSceneList(static_cast<int>(state.range(0)));
    NullSink sink;
    engine::GlSink* gl = &sink;
    benchmark::DoNotOptimize(gl);
    for (auto _ : state) {
        Send(*gl, commands);
        benchmark::ClobberMemory();
    }
    state.counters["commands"] = static_cast<double>(commands.size());
}

BENCHMARK(BM_Replay_Direct)->ArgName("cyl")->Arg(6)->Arg(12);
BENCHMARK(BM_Replay_ThroughSink)->ArgName("cyl")->Arg(6)->Arg(12);
BENCHMARK(BM_Replay_NullSink)->ArgName("cyl")->Arg(6)->Arg(12);

const char* GlString(GLenum name) {
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    return s != nullptr ? s : "?";
}

} // namespace

int main(int argc, char** argv) {
    // The application gets no arguments of its own: the benchmark flags are not Qt's.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    PrepareProgram();
    QApplication application(qtArgc, qtArgv);
    StyleProgram(application);

    const QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    QOffscreenSurface surface;
    surface.setFormat(format);
    surface.create();
    QOpenGLContext context;
    context.setFormat(format);
    if (!context.create() || !context.makeCurrent(&surface)) {
        std::fprintf(stderr, "scene_build_bench: no OpenGL context\n");
        return 1;
    }
    const bool compatibility =
        context.format().profile() != QSurfaceFormat::CoreProfile; // no profile: all of GL 1.1
    benchmark::AddCustomContext("gl_renderer", GlString(GL_RENDERER));
    benchmark::AddCustomContext("gl_version", GlString(GL_VERSION));
    benchmark::AddCustomContext("gl_profile", compatibility ? "compatibility" : "core");

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    context.doneCurrent();
    return 0;
}
