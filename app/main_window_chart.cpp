// SPDX-License-Identifier: MIT
// The "Ansicht" menu and the working-cycle chart window it opens beside the main window.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "controls.h"
#include "cycle_chart_window.h"
#include "main_window.h"
#include "window_placement.h"

namespace {

// Free among all shortcuts and accelerators of the program and of the chart window.
constexpr char ChartShortcut[] = "Ctrl+T";

} // namespace

void TOpenGL_box::CreateChartMenu() {
    Ansicht1 = MainMenu1->addMenu(QString());
    Ansicht1->setObjectName("Ansicht1");
    Taktdiagramm1 = Ansicht1->addAction(QString());
    Taktdiagramm1->setObjectName("Taktdiagramm1");
    Taktdiagramm1->setCheckable(true);
    Taktdiagramm1->setShortcut(QKeySequence(ChartShortcut));
}

void TOpenGL_box::Taktdiagramm1Click(QObject* /*sender*/) {
    if (!Taktdiagramm1->isChecked()) {
        if (chart_ != nullptr) {
            chart_->hide();
        }
        return;
    }
    if (chart_ == nullptr) {
        chart_ = new CycleChartWindow;
        // The menu commands keep their shortcuts while the chart has the keyboard.
        chart_->addActions({Beenden1, V490Spreizwinkel1, V6120Spreizwinkel1, V890Spreizwinkel1,
                            V1072Spreizwinkel1, V1260Spreizwinkel1, Taktdiagramm1, ber1, GradVor1,
                            GradZurueck1, ZuendungVor1, ZuendungZurueck1, AnsichtZurueck1,
                            Einpassen1, Anleitung1, ZustandAnsagen1});
        connect(chart_, &CycleChartWindow::Closed, this,
                [this] { Taktdiagramm1->setChecked(false); });
        connect(chart_, &CycleChartWindow::AngleChosen, this, &TOpenGL_box::ChooseAngle);
        PlaceBeside(*chart_, *this);
        DescribeChart(chart_->Canvas);
    }
    FollowChart();
    chart_->show();
}

void TOpenGL_box::ChooseAngle(int angle) {
    // An angle chosen in a chart is set by hand, which needs the engine standing; the charts
    // then follow the new state as after any other change.
    if (Running) {
        Drehung1->SetItemIndex(ItemNoTurn);
    }
    Core.SetCrankAngle(angle);
    RequestAnnouncement();
}

chart::ChartInput TOpenGL_box::ChartInputNow() const {
    chart::ChartInput input;
    input.cylinders = Core.Engine.CylinderCount;
    input.variant = Core.Engine.Variant;
    input.stepWidth = Core.Engine.StepWidth;
    input.clockwise = Clockwise;
    input.crankAngle = View.CrankAngle;
    input.palette = Core.Palette();
    return input;
}

chart::ChartMoment TOpenGL_box::ChartMomentNow() const {
    chart::ChartMoment moment;
    moment.crankAngle = View.CrankAngle;
    moment.lastFired =
        prediction_.On() ? prediction_.ShownCylinder(Core.LastFired()) : Core.LastFired();
    moment.ignitionStop = Core.IgnitionStop();
    moment.hideAhead = prediction_.HidesAhead();
    moment.hideCursorAngle = prediction_.HidesCursorAngle();
    return moment;
}

void TOpenGL_box::FollowChart() {
    if (chart_ == nullptr || !Taktdiagramm1->isChecked()) {
        return;
    }
    chart_->Follow(ChartInputNow(), ChartMomentNow());
}

void TOpenGL_box::DestroyChart() {
    delete chart_;
    chart_ = nullptr;
}
