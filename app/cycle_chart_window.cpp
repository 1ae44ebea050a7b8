#include "cycle_chart_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "refresh_pacer.h"

namespace {

// Big enough for the V6 to read at a glance beside the main window; the minimum keeps the
// twelve rows of the V12 and their numbers legible.
constexpr QSize DefaultSize(640, 440);
constexpr QSize MinimumSize(460, 330);
constexpr int BarMargin = 6;

// Inputs after which the rows must be computed again.
bool SameRows(const chart::ChartInput& a, const chart::ChartInput& b) {
    return a.cylinders == b.cylinders && a.stepWidth == b.stepWidth && a.clockwise == b.clockwise &&
           a.byNumber == b.byNumber;
}

} // namespace

CycleChartCanvas::CycleChartCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName("ChartCanvas");
    setAttribute(Qt::WA_OpaquePaintEvent); // the background picture covers every pixel
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QString::fromUtf8("Taktdiagramm"));
    // Hovering shows where a click chooses an angle.
    setMouseTracking(true);
    pacer_ = new RefreshPacer(this, [this] { RepaintInvalid(); });
}

void CycleChartCanvas::Show(const chart::ChartInput& input, const chart::ChartMoment& moment) {
    const bool rowsChanged = !hasData_ || !SameRows(input, data_.input);
    if (rowsChanged) {
        data_ = chart::BuildChart(input);
        hasData_ = true;
        backgroundValid_ = false;
        geometry_ = chart::LayoutChart(size(), static_cast<int>(data_.rows.size()));
    }
    if (moment.ignitionStop != moment_.ignitionStop) {
        backgroundValid_ = false;
    }
    const int oldRow = chart::RowOf(data_, moment_.lastFired);
    const int newRow = chart::RowOf(data_, moment.lastFired);
    const chart::ChartMoment old = moment_;
    moment_ = moment;
    if (!backgroundValid_) {
        Invalidate(rect());
        UpdateDescription();
        return;
    }
    if (old.crankAngle != moment.crankAngle) {
        Invalidate(geometry_.CursorArea(old.crankAngle).toAlignedRect());
        Invalidate(geometry_.CursorArea(moment.crankAngle).toAlignedRect());
    }
    if (oldRow != newRow || old.lastFired != moment.lastFired) {
        if (oldRow >= 0) {
            Invalidate(geometry_.HighlightArea(oldRow).toAlignedRect());
        }
        if (newRow >= 0) {
            Invalidate(geometry_.HighlightArea(newRow).toAlignedRect());
        }
        UpdateDescription();
    }
}

void CycleChartCanvas::Invalidate(const QRect& area) {
    invalid_ += area;
    pacer_->Request();
}

void CycleChartCanvas::RepaintInvalid() {
    // The areas of every state handed over since the last repaint: a cursor that moved on
    // twice leaves no trace behind.
    update(invalid_);
    invalid_ = QRegion();
}

void CycleChartCanvas::UpdateDescription() {
    const QString fired =
        chart::RowOf(data_, moment_.lastFired) >= 0
            ? QString::fromUtf8(" Zuletzt gezündet: Zylinder %1.").arg(moment_.lastFired)
            : QString();
    setAccessibleDescription(
        QString::fromUtf8("Arbeitstakte des V%1 über 720 Grad Kurbelwinkel, Zündfolge %2.%3")
            .arg(data_.input.cylinders)
            .arg(QString::fromStdString(chart::FiringOrderText(data_)), fired));
}

void CycleChartCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    geometry_ = chart::LayoutChart(size(), static_cast<int>(data_.rows.size()));
    backgroundValid_ = false;
}

void CycleChartCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !hasData_ ||
        !geometry_.InAngleBand(event->position())) {
        QWidget::mousePressEvent(event);
        return;
    }
    scrubbing_ = true;
    chosen_ = -1; // a press asks even for the angle shown, as it stops a running engine
    Choose(event->position().x());
}

void CycleChartCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (scrubbing_ && (event->buttons() & Qt::LeftButton)) {
        Choose(event->position().x());
        return;
    }
    const bool over = hasData_ && geometry_.InAngleBand(event->position());
    const Qt::CursorShape shape = over ? Qt::SizeHorCursor : Qt::ArrowCursor;
    if (cursor().shape() != shape) {
        setCursor(shape);
    }
}

void CycleChartCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        scrubbing_ = false;
    }
    QWidget::mouseReleaseEvent(event);
}

void CycleChartCanvas::Choose(double x) {
    // A drag moves by whole degrees; the same degree again would only build the scene again.
    const int angle = geometry_.AngleAt(x);
    if (angle != chosen_) {
        chosen_ = angle;
        emit AngleChosen(angle);
    }
}

void CycleChartCanvas::paintEvent(QPaintEvent* event) {
    if (!hasData_) {
        return;
    }
    const qreal ratio = devicePixelRatioF();
    if (!backgroundValid_ || background_.devicePixelRatio() != ratio ||
        background_.size() != size() * ratio) {
        // Painted at the screen's own pixel density, so it stays crisp on HiDPI screens.
        background_ = QPixmap(size() * ratio);
        background_.setDevicePixelRatio(ratio);
        QPainter painter(&background_);
        chart::PaintChartBackground(painter, geometry_, data_, moment_.ignitionStop);
        backgroundValid_ = true;
        ++backgroundPaints_;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
    chart::PaintChartMoment(painter, geometry_, data_, moment_, event->rect());
}

CycleChartWindow::CycleChartWindow() {
    setObjectName("Taktdiagramm");
    setWindowTitle(QString::fromUtf8("Taktdiagramm – Kurbelschau"));
    setAccessibleName(QString::fromUtf8("Taktdiagramm"));
    // The program ends with its main window, whether the chart is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    setMinimumSize(MinimumSize);
    resize(DefaultSize);

    Canvas = new CycleChartCanvas(this);
    SortByNumber = new QCheckBox(QString::fromUtf8("Zeilen nach &Nummer sortieren"), this);
    SortByNumber->setObjectName("SortByNumber");
    SortByNumber->setAccessibleDescription(
        QString::fromUtf8("Zeilen nach Zylindernummer statt in Zündfolge ordnen"));

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(BarMargin, 0, BarMargin, BarMargin);
    bar->addWidget(SortByNumber);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Canvas, 1);
    layout->addLayout(bar);

    connect(SortByNumber, &QCheckBox::toggled, this, [this] { Follow(input_, moment_); });
    connect(Canvas, &CycleChartCanvas::AngleChosen, this, &CycleChartWindow::AngleChosen);
}

void CycleChartWindow::Follow(chart::ChartInput input, const chart::ChartMoment& moment) {
    input.byNumber = SortByNumber->isChecked();
    input_ = input;
    moment_ = moment;
    Canvas->Show(input, moment);
}

void CycleChartWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit Closed();
}
