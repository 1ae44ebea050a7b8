// SPDX-License-Identifier: MIT
// What a screen reader is told of the engine: the digit, the status line, the view and the
// chart read with the core's words, a polite announcement after a step, a jump, a stop or an
// angle chosen in the chart, and "Ansicht → Zustand ansagen" for the whole state.

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include "accessibility.h"
#include "cycle_chart_window.h"
#include "description.h"
#include "main_window.h"
#include "presentation.h"

namespace {

// Free among the window's, the chart's and the page's keys; the browsers leave it to a page.
constexpr char DescribeShortcut[] = "F2";

std::string Translated(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

} // namespace

void TOpenGL_box::CreateDescribeItem() {
    Ansicht1->addSeparator();
    ZustandAnsagen1 = Ansicht1->addAction(QString());
    ZustandAnsagen1->setObjectName("ZustandAnsagen1");
    ZustandAnsagen1->setShortcut(QKeySequence(DescribeShortcut));
}

void TOpenGL_box::ConnectDescription() {
    announceTimer_ = new QTimer(this);
    // The commands of one moment (a stop, then the step) are told once, as they end.
    announceTimer_->setSingleShot(true);
    announceTimer_->setInterval(0);
    connect(announceTimer_, &QTimer::timeout, this,
            [this] { accessibility::Announce(StaticText1, AnnouncementText()); });
    connect(ZustandAnsagen1, &QAction::triggered, this,
            [this] { ZustandAnsagen1Click(ZustandAnsagen1); });
    for (QAction* moment : {GradVor1, GradZurueck1, ZuendungVor1, ZuendungZurueck1}) {
        connect(moment, &QAction::triggered, this, &TOpenGL_box::RequestAnnouncement);
    }
    const auto announcement = [this] { return AnnouncementText(); };
    accessibility::Describe(
        StaticText1, QAccessible::StaticText,
        [this] { return QString::fromStdString(core::DigitName(Core, prediction_, Translated)); },
        announcement);
    accessibility::Describe(
        ViewArea(), QAccessible::Graphic, [] { return tr("Bild des Motors"); }, announcement);
    // The band's text changes with every frame; it is read by its name, which RetranslateUi
    // keeps in the window's language.
    presentation_->Band()->setAccessibleName(tr("Präsentation"));
    accessibility::Describe(presentation_->Band(), QAccessible::StaticText, nullptr, announcement);
    DescribeChart(presentation_->Chart());
}

void TOpenGL_box::DescribeStatusLine() {
    accessibility::Describe(StatusText1, QAccessible::StaticText, nullptr,
                            [this] { return AnnouncementText(); });
}

void TOpenGL_box::DescribeChart(CycleChartCanvas* canvas) {
    // The chart's own words on the engine, and then the moment as the digit tells it.
    accessibility::Describe(canvas, QAccessible::Chart, nullptr, [this, canvas] {
        const QString own = canvas->accessibleDescription();
        return own.isEmpty() ? AnnouncementText() : own + QLatin1Char(' ') + AnnouncementText();
    });
}

void TOpenGL_box::RequestAnnouncement() {
    announceTimer_->start();
}

QString TOpenGL_box::AnnouncementText() const {
    return QString::fromStdString(core::Announcement(Core, prediction_, Translated));
}

QString TOpenGL_box::StateText() const {
    return QString::fromStdString(core::StateDescription(Core, prediction_, Translated));
}

void TOpenGL_box::ZustandAnsagen1Click(QObject* /*sender*/) {
    // A message box is what a screen reader reads out on its own when it opens; the window's
    // own keys come back as it closes. Asked again while it is open, it tells the state anew.
    if (describeBox_ == nullptr) {
        describeBox_ =
            new QMessageBox(QMessageBox::Information, QString(), QString(), QMessageBox::Ok, this);
        describeBox_->setObjectName("Zustand");
        describeBox_->setAttribute(Qt::WA_DeleteOnClose);
    }
    describeBox_->setWindowTitle(tr("Zustand"));
    describeBox_->setText(StateText());
    describeBox_->open();
}
