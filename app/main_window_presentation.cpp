// SPDX-License-Identifier: MIT
// Projector mode ("Ansicht → Präsentation", F11): the window full screen with large text
// above the view and the chart below it; Esc or F11 again leaves it as it was.

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QWindow>

#include "cycle_chart_window.h"
#include "main_window.h"
#include "phase.h"
#include "presentation.h"

namespace {

constexpr char PresentationShortcut[] = "F11";

// Every command of the menus, so that its key works while the menu bar is hidden.
QList<QAction*> MenuCommands(const QMenuBar& bar) {
    QList<QAction*> commands;
    QList<QAction*> open = bar.actions();
    while (!open.isEmpty()) {
        QAction* action = open.takeFirst();
        if (QMenu* menu = action->menu()) {
            open << menu->actions();
        } else if (!action->isSeparator()) {
            commands << action;
        }
    }
    return commands;
}

} // namespace

void TOpenGL_box::CreatePresentationItem() {
    Praesentation1 = Ansicht1->addAction(QString());
    Praesentation1->setObjectName("Praesentation1");
    Praesentation1->setCheckable(true);
    Praesentation1->setShortcut(QKeySequence(PresentationShortcut));
    presentation_ = new Presentation(ClientArea());
    leavePresentation_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    leavePresentation_->setObjectName("Shortcut Esc");
    leavePresentation_->setEnabled(false);
}

void TOpenGL_box::ConnectPresentation() {
    connect(Praesentation1, &QAction::toggled, this,
            [this] { Praesentation1Click(Praesentation1); });
    connect(leavePresentation_, &QShortcut::activated, this,
            [this] { Praesentation1->setChecked(false); });
    connect(presentation_, &Presentation::AngleChosen, this, &TOpenGL_box::ChooseAngle);
    connect(this, &TOpenGL_box::CycleShownChanged, this, &TOpenGL_box::FollowPresentation);
}

bool TOpenGL_box::Presenting() const {
    return presentation_ != nullptr && presentation_->Shown();
}

void TOpenGL_box::Praesentation1Click(QObject* /*sender*/) {
    const bool on = Praesentation1->isChecked();
    if (on == Presenting()) {
        return;
    }
    leavePresentation_->setEnabled(on);
    if (on) {
        stateBeforePresentation_ = windowState();
        placeBeforePresentation_ = pos();
        clientBeforePresentation_ = ClientAreaSize();
        // The chart is shown docked below the view; its own window would cover the band.
        chartBeforePresentation_ = chart_ != nullptr && chart_->isVisible();
        if (chartBeforePresentation_) {
            chart_->hide();
        }
        addActions(MenuCommands(*MainMenu1));
        MainMenu1->hide();
        statusBar()->hide();
        presentation_->SetShown(true);
        FollowPresentation();
        showFullScreen();
        // Without a window manager that knows full screen the window is told its place itself;
        // with one, this is the place it gives.
        // (Through the native window: the widget's own setGeometry would end full screen.)
        windowHandle()->setGeometry(screen()->geometry());
    } else {
        presentation_->SetShown(false);
        for (QAction* action : MenuCommands(*MainMenu1)) {
            removeAction(action);
        }
        MainMenu1->show();
        statusBar()->setVisible(Core.StatusLine());
        setWindowState(stateBeforePresentation_);
        if (chartBeforePresentation_ && Taktdiagramm1->isChecked()) {
            chart_->show();
        }
        if (!stateBeforePresentation_.testFlag(Qt::WindowMaximized)) {
            // The view comes back as large as it was, whatever the bars take now.
            layout()->activate();
            move(placeBeforePresentation_);
            SetClientSize(clientBeforePresentation_);
        }
    }
    FormResize();
}

void TOpenGL_box::PlaceView(ClientSize client) {
    if (!Presenting()) {
        // The panel keeps to the right edge over the full height, as aligned.
        Panel1->setGeometry(client.width - Panel1->width(), 0, Panel1->width(), client.height);
        SetViewTop(0);
        View.SetArea(client.width - Panel1->width(), client.height);
        return;
    }
    const core::PresentationPlaces places =
        core::ArrangePresentation(client.width, client.height, Panel1->width());
    const core::Box& panel = places.panel;
    Panel1->setGeometry(panel.x, panel.y, panel.width, panel.height);
    presentation_->Place(places);
    SetViewTop(places.view.y);
    View.SetArea(places.view.width, places.view.height);
}

void TOpenGL_box::FollowPresentation() {
    if (!Presenting()) {
        return;
    }
    const core::Program::Readout r = Core.ReadoutNow();
    // While predicting, the band asks and judges, as the status line does outside this mode.
    const QString text =
        prediction_.On() ? QStringLiteral("%1°   ·   %2").arg(r.crankAngle).arg(PredictionPrompt())
                         : tr("%1°   ·   Zündung: Zylinder %2   ·   %3")
                               .arg(r.crankAngle)
                               .arg(r.cylinder)
                               .arg(QCoreApplication::translate(engine::StrokeContext, r.place));
    presentation_->Follow(text, ChartInputNow(), ChartMomentNow());
}
