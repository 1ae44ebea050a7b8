// SPDX-License-Identifier: MIT
#include "presentation.h"

#include <QFontMetrics>
#include <QLabel>

#include "cycle_chart_window.h"

namespace {

// Light on dark reads best on a projector, whatever the room's light.
constexpr char BandStyle[] = "QLabel { background: #1b1b1b; color: #ffffff; }";
constexpr int BandMargin = 16;

QRect RectOf(const core::Box& box) {
    return {box.x, box.y, box.width, box.height};
}

// The smallest pixel size whose capital letters are at least `capHeight` tall.
QFont FontWithCapitals(QFont font, int capHeight) {
    int pixels = std::max(1, capHeight);
    font.setPixelSize(pixels);
    while (QFontMetrics(font).capHeight() < capHeight) {
        font.setPixelSize(++pixels);
    }
    return font;
}

} // namespace

Presentation::Presentation(QWidget* client) : QObject(client) {
    band_ = new QLabel(client);
    band_->setObjectName("PraesentationZeile");
    band_->setStyleSheet(BandStyle);
    band_->setAlignment(Qt::AlignCenter);
    band_->setContentsMargins(BandMargin, 0, BandMargin, 0);
    // A regular face: its capitals are as tall as the bold one's, its line a fifth shorter.
    QFont face = band_->font();
    face.setFamilies({"DejaVu Sans", "Sans Serif"});
    band_->setFont(face);
    capFont_ = face;
    band_->hide();
    chart_ = new CycleChartCanvas(client);
    chart_->setObjectName("PraesentationDiagramm");
    chart_->hide();
    connect(chart_, &CycleChartCanvas::AngleChosen, this, &Presentation::AngleChosen);
}

void Presentation::SetShown(bool shown) {
    shown_ = shown;
    band_->setVisible(shown);
    chart_->setVisible(shown);
}

void Presentation::Place(const core::PresentationPlaces& places) {
    band_->setGeometry(RectOf(places.band));
    chart_->setGeometry(RectOf(places.chart));
    // Searched once per arrangement, not at every step of the engine.
    capFont_ = FontWithCapitals(capFont_, places.capHeight);
    FitBandText();
}

void Presentation::Follow(const QString& text, const chart::ChartInput& input,
                          const chart::ChartMoment& moment) {
    if (band_->text() != text) {
        band_->setText(text);
        FitBandText();
    }
    chart_->Show(input, moment);
}

void Presentation::FitBandText() {
    QFont font = capFont_;
    // A text wider than the screen would be cut off: it gets smaller rather than lost.
    const int room = band_->width() - 2 * BandMargin;
    const int needed = QFontMetrics(font).horizontalAdvance(band_->text());
    if (needed > room && room > 0) {
        font.setPixelSize(std::max(1, font.pixelSize() * room / needed));
    }
    if (font != band_->font()) {
        band_->setFont(font);
    }
}
