// SPDX-License-Identifier: MIT
// The three part lists compiled and drawn in a real OpenGL context, each alone, seen straight
// from the front (+z) of its own frame, in all three drawing styles.

#include <QScrollBar>
#include <memory>

#include "controls.h"
#include "crankshaft.h"
#include "gui_support.h"
#include "main_window.h"
#include "parameters.h"

using namespace gui_support;

namespace {

// The view state that shows a part list's own frame head-on: no turn, zoom 40.
void ShowAlone(TOpenGL_box& w, GLint partList) {
    QVERIFY(w.MakeCurrent());
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glCallList(partList);
    glEndList();
    w.SetSceneList(list);
    w.View.ViewMatrix = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    w.View.ViewAngle = 0;
}

QColor At(const QImage& image, const TOpenGL_box& w, double x, double y) {
    return image.pixelColor(ProjectToView(w, x, y, 0));
}

} // namespace

class PartsRenderTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TOpenGL_box> w;

private slots:
    void init() {
        w = std::make_unique<TOpenGL_box>();
        ShowAndActivate(*w);
        w->Drehung1->SetItemIndex(1); // the engine stands still
        w->Maszstab1->setValue(40);
    }
    void cleanup() { w.reset(); }

    void partsDrawWithoutErrorInEveryStyle() {
        // The part lists keep the style they were compiled in; a layout change recompiles them.
        const char* styles[] = {"faces", "lines", "points"};
        for (int mode = 0; mode < 3; ++mode) {
            w->Darstellung1->SetItemIndex(mode);
            w->V6120Spreizwinkel1->trigger();
            for (GLint part : {engine::PistonList, engine::RodList, engine::CrankshaftList}) {
                ShowAlone(*w, part);
                const QImage picture = GrabView(*w);
                QCOMPARE(ViewGlError(*w), unsigned(GL_NO_ERROR));
                SaveArtifact(picture, QString("part_%1_%2").arg(part).arg(styles[mode]));
                QVERIFY2(picture.pixelColor(ProjectToView(*w, 0, 0, 0)) != QColor(Qt::black) ||
                             mode != 0,
                         "a part drawn in the faces style left the centre empty");
            }
        }
    }

    void partsShowTheirColoursWhereTheyStand() {
        ShowAlone(*w, engine::CrankshaftList);
        const QImage shaft = GrabView(*w);
        // The gear's outer face, seen from +z, between bore and root, and on a tooth.
        QVERIFY(IsBlue(At(shaft, *w, 10, 0)));
        QVERIFY(IsBlue(At(shaft, *w, 0, -12)));
        QVERIFY(IsBlue(At(shaft, *w, 15.2, 0.1)));
        // The flanged journal's end face fills the bore: light grey, not blue.
        const QColor journal = At(shaft, *w, 0.5, 0.5);
        QVERIFY2(!IsBlue(journal) && journal.red() > 60, qPrintable(journal.name()));
        // Beyond the teeth there is only background.
        QVERIFY(!IsBlue(At(shaft, *w, 17.5, 0)));

        ShowAlone(*w, engine::PistonList);
        const QImage piston = GrabView(*w);
        QVERIFY(IsGreen(At(piston, *w, 0, 1)));     // the skirt from the side
        QVERIFY(IsGreen(At(piston, *w, 4.5, 4.5))); // near the crown's edge
        QVERIFY(!IsGreen(At(piston, *w, 0, 6)));    // above the crown
        QVERIFY(!IsGreen(At(piston, *w, 5.6, 0)));  // beside the skirt

        ShowAlone(*w, engine::RodList);
        const QImage rod = GrabView(*w);
        QVERIFY(IsRed(At(rod, *w, 0, -10))); // the shank
        QVERIFY(IsRed(At(rod, *w, 0, 2.5))); // the small eye
        // Compiled in the faces style the big eye is an open ring, seen edge-on from here.
        QVERIFY(!IsRed(At(rod, *w, 0, -22)));
        QVERIFY(!IsRed(At(rod, *w, 2.6, -10))); // beside the shank
    }

    void pistonSeenFromBelowIsACup() {
        ShowAlone(*w, engine::PistonList);
        // Turn the piston so its open end faces the viewer.
        w->View.ViewAngle = -90;
        w->View.ViewAxis = {1, 0, 0};
        const QImage below = GrabView(*w);
        SaveArtifact(below, "part_piston_from_below");
        // The skirt edge ring, and through the open end the inner ceiling: both must face down,
        // or culling would show the background through the cup.
        QVERIFY(IsGreen(At(below, *w, 4.5, 0)));
        QVERIFY(IsGreen(At(below, *w, 0, 0)));
    }
};

KURBELSCHAU_TEST_MAIN(PartsRenderTest)
#include "parts_render_test.moc"
