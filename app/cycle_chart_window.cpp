// SPDX-License-Identifier: MIT
#include "cycle_chart_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "accessibility.h"
#include "chart_files.h"
#include "crank_star_canvas.h"
#include "folder_locks.h"
#include "refresh_pacer.h"
#include "replace_question.h"
#include "row_labels.h"
#include "worksheet_file.h"

namespace {

// Big enough for the V6 to read at a glance beside the main window; the minimum keeps the
// twelve rows of the V12 and their numbers legible.
constexpr QSize DefaultSize(640, 440);
constexpr QSize MinimumSize(460, 330);
constexpr int BarMargin = 6;

// Inputs after which the rows must be computed again.
chart::Point PointOf(QPointF point) {
    return {point.x(), point.y()};
}

bool SameRows(const chart::ChartInput& a, const chart::ChartInput& b) {
    return a.cylinders == b.cylinders && a.variant == b.variant && a.stepWidth == b.stepWidth &&
           a.clockwise == b.clockwise && a.byNumber == b.byNumber && a.palette == b.palette;
}

} // namespace

CycleChartCanvas::CycleChartCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName("ChartCanvas");
    setAttribute(Qt::WA_OpaquePaintEvent); // the background picture covers every pixel
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Taktdiagramm"));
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
        Layout();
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
    if (old.crankAngle != moment.crankAngle || old.hideAhead != moment.hideAhead ||
        old.hideCursorAngle != moment.hideCursorAngle) {
        InvalidateCover(old);
        InvalidateCover(moment);
    }
    if (old.crankAngle != moment.crankAngle) {
        Invalidate(chart::ToQt(geometry_.CursorArea(old.crankAngle)).toAlignedRect());
        Invalidate(chart::ToQt(geometry_.CursorArea(moment.crankAngle)).toAlignedRect());
    }
    if (oldRow != newRow || old.lastFired != moment.lastFired) {
        if (oldRow >= 0) {
            Invalidate(chart::ToQt(geometry_.HighlightArea(oldRow)).toAlignedRect());
        }
        if (newRow >= 0) {
            Invalidate(chart::ToQt(geometry_.HighlightArea(newRow)).toAlignedRect());
        }
        UpdateDescription();
    }
}

void CycleChartCanvas::InvalidateCover(const chart::ChartMoment& moment) {
    // The cover moves with the cursor: what it covered and covers is painted again.
    if (moment.hideAhead) {
        Invalidate(chart::ToQt(chart::CoverArea(geometry_, moment.crankAngle, data_.input.clockwise,
                                                moment.hideCursorAngle))
                       .toAlignedRect()
                       .adjusted(-1, -1, 1, 1));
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
    // Before the first state there is no engine to describe.
    if (!hasData_) {
        return;
    }
    const QString fired = chart::RowOf(data_, moment_.lastFired) >= 0
                              ? tr(" Zuletzt gezündet: Zylinder %1.").arg(moment_.lastFired)
                              : QString();
    setAccessibleDescription(
        tr("Arbeitstakte des V%1 über 720 Grad Kurbelwinkel, Zündfolge %2.%3")
            .arg(data_.input.cylinders)
            .arg(QString::fromStdString(chart::FiringOrderText(data_)), fired));
}

void CycleChartCanvas::Layout() {
    geometry_ = chart::LayoutChart(width(), height(), data_, texts_);
}

chart::ChartScene CycleChartCanvas::Scene() const {
    return chart::BuildScene(geometry_, data_, texts_, moment_);
}

void CycleChartCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Layout();
    backgroundValid_ = false;
}

void CycleChartCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !hasData_ ||
        !geometry_.InAngleBand(PointOf(event->position()))) {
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
    const bool over = hasData_ && geometry_.InAngleBand(PointOf(event->position()));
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
        chart::PaintChartBackground(painter, geometry_, data_, texts_, moment_.ignitionStop);
        backgroundValid_ = true;
        ++backgroundPaints_;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
    chart::PaintChartMoment(painter, geometry_, data_, texts_, moment_, event->rect());
}

CycleChartWindow::CycleChartWindow() {
    setObjectName("Taktdiagramm");
    accessibility::Describe(this, QAccessible::Window, nullptr, nullptr);
    // The program ends with its main window, whether the chart is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    setMinimumSize(MinimumSize);
    resize(DefaultSize);

    Canvas = new CycleChartCanvas(this);
    SortByNumber = new QCheckBox(this);
    SortByNumber->setObjectName("SortByNumber");
    Star = new CrankStarCanvas(this);
    // Its own height; the chart takes what the window has beyond it.
    Star->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Star->hide();
    ShowStar = new QCheckBox(this);
    ShowStar->setObjectName("ShowStar");
    Speichern = new QPushButton(this);
    Speichern->setObjectName("Speichern");
    Drucken = new QPushButton(this);
    Drucken->setObjectName("Drucken");
    Arbeitsblatt = new QPushButton(this);
    Arbeitsblatt->setObjectName("Arbeitsblatt");
    Arbeitsblatt->setAutoDefault(false);
    RetranslateUi();
    // A button has one key, its accelerator; the usual keys of saving and printing come beside.
    for (auto [button, key] : {std::pair{Speichern, "Ctrl+S"}, std::pair{Drucken, "Ctrl+P"}}) {
        button->setAutoDefault(false);
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setObjectName(QString("Shortcut ") + key);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(BarMargin, 0, BarMargin, BarMargin);
    bar->addWidget(SortByNumber);
    bar->addWidget(ShowStar);
    bar->addStretch();
    bar->addWidget(Speichern);
    bar->addWidget(Drucken);
    bar->addWidget(Arbeitsblatt);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Canvas, 1);
    layout->addWidget(Star);
    layout->addLayout(bar);

    connect(SortByNumber, &QCheckBox::toggled, this, [this] { Follow(input_, moment_); });
    connect(ShowStar, &QCheckBox::toggled, this, &CycleChartWindow::StarToggled);
    connect(Canvas, &CycleChartCanvas::AngleChosen, this, &CycleChartWindow::AngleChosen);
    connect(Speichern, &QPushButton::clicked, this, &CycleChartWindow::SaveClicked);
    connect(Drucken, &QPushButton::clicked, this, &CycleChartWindow::PrintClicked);
    connect(Arbeitsblatt, &QPushButton::clicked, this, &CycleChartWindow::WorksheetClicked);
}

void CycleChartWindow::Follow(chart::ChartInput input, const chart::ChartMoment& moment) {
    input.byNumber = SortByNumber->isChecked();
    input_ = input;
    moment_ = moment;
    Canvas->Show(input, moment);
    if (Star->isVisibleTo(this)) {
        Star->Show(input, moment);
    }
}

void CycleChartWindow::StarToggled(bool on) {
    // The window grows by the star's room and gives it back, so the chart keeps its size.
    const int room = Star->sizeHint().height();
    const int target = height() + (on ? room : -room);
    if (on) {
        Star->Show(input_, moment_);
    }
    Star->setVisible(on);
    setMinimumSize(MinimumSize + QSize(0, on ? room : 0));
    resize(width(), std::max(target, minimumHeight()));
}

void CycleChartWindow::RetranslateUi() {
    setWindowTitle(tr("Taktdiagramm – Kurbelschau"));
    setAccessibleName(tr("Taktdiagramm"));
    SortByNumber->setText(tr("Zeilen nach &Nummer sortieren"));
    ShowStar->setText(tr("Kurbelstern ze&igen"));
    ShowStar->setToolTip(tr("Unter dem Diagramm die Kurbelwelle vom freien Ende gesehen und die "
                            "Zündungen über 720° zeigen"));
    Speichern->setText(tr("&Speichern …"));
    Speichern->setToolTip(tr("Das Diagramm als SVG-, PNG- oder PDF-Datei speichern (Strg+S)"));
    Drucken->setText(tr("&Drucken …"));
    Drucken->setToolTip(tr("Das Diagramm drucken, auch in eine PDF-Datei (Strg+P)"));
    Arbeitsblatt->setText(tr("Arbeitsblatt …"));
    Arbeitsblatt->setToolTip(tr("Ein Arbeitsblatt als PDF oder SVG speichern: das leere "
                                "Taktdiagramm zum Ausfüllen und das ausgefüllte als Lösung"));
    SortByNumber->setAccessibleDescription(
        tr("Zeilen nach Zylindernummer statt in Zündfolge ordnen"));
}

void CycleChartWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
    }
    QWidget::changeEvent(event);
}

void CycleChartCanvas::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The chart's own texts are painted into its background picture.
        setAccessibleName(tr("Taktdiagramm"));
        texts_ = chart::QtChartTexts();
        Layout(); // the labels' column follows their words
        backgroundValid_ = false;
        UpdateDescription();
        update();
    }
    QWidget::changeEvent(event);
}

void CycleChartWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit Closed();
}

namespace {

ChartPicture PictureOf(const CycleChartCanvas& canvas) {
    return {canvas.Scene(), chart::ChartFileTitle(canvas.Data()), canvas.devicePixelRatioF()};
}

} // namespace

bool CycleChartWindow::SaveTo(const QString& path) {
    QString error;
    if (WriteChartFile(PictureOf(*Canvas), path, ChartFormatOf(path, QString()), error)) {
        return true;
    }
    QMessageBox::warning(this, tr("Diagramm speichern"),
                         tr("Das Diagramm konnte nicht nach %1 geschrieben werden: %2")
                             .arg(QDir::toNativeSeparators(path), error));
    return false;
}

bool CycleChartWindow::PrintTo(QPrinter& printer) {
    if (PrintChart(PrintedChart(Canvas->Data(), Canvas->Moment(), printer), printer)) {
        return true;
    }
    QMessageBox::warning(this, tr("Diagramm drucken"),
                         tr("Das Diagramm konnte nicht gedruckt werden."));
    return false;
}

void CycleChartWindow::SaveClicked() {
    QString filter;
    const QString path = QFileDialog::getSaveFileName(this, tr("Diagramm speichern"), QString(),
                                                      ChartFilters().join(";;"), &filter);
    if (path.isEmpty()) {
        return;
    }
    const QString written = WithChartSuffix(path, ChartFormatOf(path, filter));
    if (MayWrite(this, tr("Diagramm speichern"), path, written)) {
        SaveTo(written);
    }
}

void CycleChartWindow::PrintClicked() {
    QPrinter printer(QPrinter::HighResolution);
    // The chart is wider than high.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(tr("Taktdiagramm"));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Diagramm drucken"));
    if (dialog.exec() == QDialog::Accepted) {
        PrintTo(printer);
    }
}

bool CycleChartWindow::SaveWorksheetTo(const QString& path, bool blanks) {
    return WriteWorksheet(input_, path, blanks);
}

bool CycleChartWindow::WriteWorksheet(const chart::ChartInput& shown, const QString& path,
                                      bool blanks) {
    // The state the chart showed, as the exporter would name it.
    output::PictureState state;
    state.cylinders = shown.cylinders;
    state.stepWidth = shown.stepWidth;
    state.clockwise = shown.clockwise;
    state.crankAngle = shown.crankAngle;
    QString error;
    const output::FolderLocks locks({output::TargetFolder(path)});
    std::unique_ptr<output::StagedFile> file = output::StageWorksheet(state, blanks, path, error);
    if (file != nullptr) {
        output::StagedOutputs outputs;
        outputs.push_back(std::move(file));
        if (output::CommitAll(outputs, error)) {
            return true;
        }
    }
    QMessageBox::warning(this, tr("Arbeitsblatt speichern"),
                         tr("Das Arbeitsblatt konnte nicht nach %1 geschrieben werden: %2")
                             .arg(QDir::toNativeSeparators(path), error));
    return false;
}

void CycleChartWindow::WorksheetClicked() {
    // The engine turns on behind the dialogs: the sheet shows the moment of the click.
    const chart::ChartInput shown = input_;
    QMessageBox ask(QMessageBox::Question, tr("Arbeitsblatt speichern"),
                    tr("Zündfolge und Zündabstand auf dem Arbeitsblatt angeben oder zum "
                       "Ausfüllen frei lassen?"),
                    QMessageBox::NoButton, this);
    QPushButton* given = ask.addButton(tr("Angeben"), QMessageBox::AcceptRole);
    QPushButton* blank = ask.addButton(tr("Frei lassen"), QMessageBox::AcceptRole);
    // In the window's language, as the saving of an animation has it.
    ask.addButton(QCoreApplication::translate("CycleSaving", "Abbrechen"), QMessageBox::RejectRole);
    ask.setDefaultButton(blank);
    ask.exec();
    if (ask.clickedButton() != given && ask.clickedButton() != blank) {
        return;
    }
    const QStringList filters = {QCoreApplication::translate("ChartFiles", "PDF-Dokument (*.pdf)"),
                                 QCoreApplication::translate("ChartFiles", "SVG-Grafik (*.svg)")};
    QString filter;
    const QString path = QFileDialog::getSaveFileName(this, tr("Arbeitsblatt speichern"), QString(),
                                                      filters.join(";;"), &filter);
    if (path.isEmpty()) {
        return;
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    QString written = path;
    if (suffix != QLatin1String("pdf") && suffix != QLatin1String("svg")) {
        written += filter == filters[1] ? QStringLiteral(".svg") : QStringLiteral(".pdf");
    }
    if (MayWrite(this, tr("Arbeitsblatt speichern"), path, written)) {
        WriteWorksheet(shown, written, ask.clickedButton() == blank);
    }
}
