// SPDX-License-Identifier: MIT
#include "crank_star_canvas.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

#include "cycle_chart_painter.h"

namespace {

// Two circles side by side under a chart of the window's first width.
constexpr QSize StarSize(640, 270);

chart::StarTexts QtStarTexts() {
    return chart::TranslateStarTexts([](const char* context, const char* source) {
        return QCoreApplication::translate(context, source).toStdString();
    });
}

bool SameStar(const chart::CrankStar& a, const chart::CrankStar& b) {
    return a.engine.CylinderCount == b.engine.CylinderCount && a.crankAngle == b.crankAngle &&
           a.clockwise == b.clockwise && a.lastFired == b.lastFired;
}

} // namespace

CrankStarCanvas::CrankStarCanvas(QWidget* parent) : QWidget(parent), texts_(QtStarTexts()) {
    setObjectName("CrankStar");
    setAttribute(Qt::WA_OpaquePaintEvent); // the star's paper covers every pixel
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Kurbelstern"));
}

void CrankStarCanvas::Show(const chart::ChartInput& input, const chart::ChartMoment& moment) {
    // The pose is the one the view's crankshaft is placed from at this crank angle.
    const engine::EnginePose pose =
        engine::ComputePose(chart::EngineFor(input), moment.crankAngle, input.clockwise);
    const chart::CrankStar star = chart::BuildCrankStar(pose, moment.lastFired);
    if (hasStar_ && SameStar(star, star_)) {
        return;
    }
    const bool described = hasStar_ && star.lastFired == star_.lastFired &&
                           star.engine.CylinderCount == star_.engine.CylinderCount;
    star_ = star;
    hasStar_ = true;
    if (!described) {
        UpdateDescription();
    }
    update();
}

QSize CrankStarCanvas::sizeHint() const {
    return StarSize;
}

std::vector<chart::Shape> CrankStarCanvas::Shapes() const {
    return chart::CrankStarShapes(chart::LayoutStar(width(), height()), star_, texts_);
}

void CrankStarCanvas::UpdateDescription() {
    // Before the first state there is no engine to describe.
    if (!hasStar_) {
        return;
    }
    setAccessibleDescription(tr("Kurbelwelle des V%1 vom freien Ende gesehen, mit den "
                                "Zündungen über 720 Grad. Zuletzt gezündet: Zylinder %2.")
                                 .arg(star_.engine.CylinderCount)
                                 .arg(star_.lastFired));
}

void CrankStarCanvas::paintEvent(QPaintEvent* /*event*/) {
    if (!hasStar_) {
        return;
    }
    QPainter painter(this);
    chart::PaintShapes(painter, Shapes());
}

void CrankStarCanvas::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(tr("Kurbelstern"));
        texts_ = QtStarTexts();
        UpdateDescription();
        update();
    }
    QWidget::changeEvent(event);
}
