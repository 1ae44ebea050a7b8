// SPDX-License-Identifier: MIT
// Projector mode through the real window: F11 shows the view with a band of large text above
// it and the chart below, the panel's and the menus' keys keep working with the menu bar
// hidden, a click in the chart sets the angle, and Esc brings back the window as it was.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTextBrowser>

#include <memory>

#include "controls.h"
#include "cycle_chart_window.h"
#include "gui_support.h"
#include "help_window.h"
#include "main_window.h"
#include "presentation.h"

using namespace gui_support;

namespace {

// A twenty-fifth of the height, as projected text needs it.
constexpr int ScreenHeightsPerCapital = 25;

bool Presented(const TOpenGL_box& w) {
    return w.Presenting() && w.PresentationParts()->Band()->isVisible();
}

} // namespace

class PresentationTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TOpenGL_box> w;

    void Enter() {
        QTest::keySequence(w.get(), QKeySequence("F11"));
        QVERIFY(RunLoopUntil([this] { return Presented(*w); }));
        RunLoop(100);
    }

private slots:
    void init() {
        w = std::make_unique<TOpenGL_box>();
        ShowAndActivate(*w);
    }
    void cleanup() { w.reset(); }

    void itemInTheViewMenu() {
        QCOMPARE(w->Praesentation1->text(), QString("&Präsentation"));
        QCOMPARE(w->Praesentation1->shortcut(), QKeySequence("F11"));
        QVERIFY(w->Ansicht1->actions().contains(w->Praesentation1));
        QVERIFY(!w->Presenting());
    }

    void bandAboveTheViewChartBelowPanelBeside() {
        w->Statuszeile1->trigger();
        Enter();
        Presentation& p = *w->PresentationParts();
        QVERIFY(w->windowState().testFlag(Qt::WindowFullScreen));
        QVERIFY(!w->menuBar()->isVisible());
        QVERIFY(!w->statusBar()->isVisible());
        const QRect band = p.Band()->geometry();
        const QRect view = w->ViewArea()->geometry();
        const QRect chart = p.Chart()->geometry();
        QCOMPARE(band.top(), 0);
        QCOMPARE(band.width(), w->ClientArea()->width());
        QCOMPARE(w->Panel1->geometry().top(), band.bottom() + 1);
        QCOMPARE(view.top(), band.bottom() + 1);
        QCOMPARE(chart.top(), view.bottom() + 1);
        QCOMPARE(chart.bottom() + 1, w->ClientArea()->height());
        QCOMPARE(w->Panel1->geometry().left(), view.right() + 1);
        QVERIFY(w->Panel1->isVisible());
        QCOMPARE(w->View.ViewRect.Width, view.width());
        QCOMPARE(w->View.ViewRect.Height, view.height());
        // Read from the back of the room.
        const int least =
            (w->ClientArea()->height() + ScreenHeightsPerCapital - 1) / ScreenHeightsPerCapital;
        QVERIFY2(QFontMetrics(p.Band()->font()).capHeight() >= least,
                 qPrintable(QString::number(QFontMetrics(p.Band()->font()).capHeight())));
        QVERIFY(p.Band()->text().contains(QString("%1°").arg(w->View.CrankAngle)));
        SaveArtifact(w->grab().toImage(), "presentation");
    }

    // The menu bar is hidden, yet every key of the menus and the panel does what it did.
    void keysWorkWithTheMenuBarHidden() {
        Enter();
        w->Drehung1->SetItemIndex(TOpenGL_box::ItemNoTurn);
        w->Core.SetCrankAngle(100);
        QTest::keySequence(w.get(), QKeySequence("Ctrl+Right"));
        QCOMPARE(w->View.CrankAngle, 101);
        QVERIFY(w->PresentationParts()->Band()->text().startsWith("101°"));
        QTest::keySequence(w.get(), QKeySequence("Alt+8"));
        QCOMPARE(w->Core.Engine.CylinderCount, 8);
        QVERIFY(!w->CheckBox1->isChecked());
        // The check box clicks itself a moment after its letter.
        QTest::keySequence(w.get(), QKeySequence("Alt+T"));
        QVERIFY(RunLoopUntil([this] { return w->CheckBox1->isChecked(); }));
        QVERIFY(Presented(*w));
    }

    void clickInTheChartSetsTheAngle() {
        Enter();
        CycleChartCanvas& chart = *w->PresentationParts()->Chart();
        QVERIFY(RunLoopUntil([&] { return chart.Geometry().width > 0; }));
        const chart::ChartGeometry& g = chart.Geometry();
        const QPoint at(qRound(g.X(300.5)), qRound(g.Row(0).y + g.Row(0).h / 2));
        QTest::mouseClick(&chart, Qt::LeftButton, {}, at);
        QCOMPARE(w->View.CrankAngle, 300);
        QVERIFY(!w->Running);
    }

    void escapeBringsBackTheWindowAsItWas() {
        w->Statuszeile1->trigger();
        w->Taktdiagramm1->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(w->ChartWindow()));
        ShowAndActivate(*w);
        const QPoint place = w->pos();
        const ClientSize client = w->ClientAreaSize();
        const TRect view = w->View.ViewRect;
        Enter();
        // The chart's own window would cover the band: it waits while the chart is docked.
        QVERIFY(!w->ChartWindow()->isVisible());
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(RunLoopUntil([&] { return w->ClientAreaSize() == client; }));
        QCOMPARE(w->pos(), place);
        QVERIFY(!w->Presenting());
        QVERIFY(!w->Praesentation1->isChecked());
        QVERIFY(!w->PresentationParts()->Band()->isVisible());
        QVERIFY(w->menuBar()->isVisible());
        QVERIFY(w->statusBar()->isVisible());
        QCOMPARE(w->View.ViewRect.Width, view.Width);
        QCOMPARE(w->View.ViewRect.Height, view.Height);
        QCOMPARE(w->ViewArea()->geometry().top(), 0);
        QVERIFY(w->ChartWindow()->isVisible());
        // Esc does nothing else, before or after.
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(!w->Presenting());
        QVERIFY(w->ClientAreaSize() == client);
    }

    void helpNamesTheKeys() {
        const QString html = HelpWindow::HelpHtml(*w);
        QVERIFY(html.contains("Präsentation"));
        QVERIFY(html.contains("beendet die Präsentation"));
    }
};

QTEST_MAIN(PresentationTest)
#include "presentation_test.moc"
