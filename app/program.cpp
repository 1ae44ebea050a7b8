#include "program.h"

#include <QApplication>

#include "opengl_view.h"

void PrepareProgram() {
    TOpenGL::SetupPixelFormat();
}

void StyleProgram(QApplication& /*application*/) {
    // The panel is laid out to the pixel for the classic Windows look of frames, bars and
    // group titles; Qt's own rendering of that style keeps every control in its place.
    QApplication::setStyle("Windows");
}
