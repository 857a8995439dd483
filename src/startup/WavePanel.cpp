// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/WavePanel.h"

#include <QPainter>

#include <algorithm>

namespace mirtovan {
namespace {

int BandCount(const QColor& from, const QColor& to, int step) {
    const int distance = std::max({std::abs(from.red() - to.red()), std::abs(from.green() - to.green()),
                                   std::abs(from.blue() - to.blue())});
    // The largest channel distance over the step, rounded up, and at least 1; aqua to black gives
    // distance 255, so (255+14)/15 = 17 bands.
    return std::max(1, (distance + step - 1) / step);
}

int StepTowards(int from, int to, int amount) {
    // Moves from towards to by amount but never past it, so a large amount simply yields to.
    return from < to ? std::min(from + amount, to) : std::max(from - amount, to);
}

} // namespace

WavePanel::WavePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("WavePanel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    Ticker.setInterval(TickMs);
    connect(&Ticker, &QTimer::timeout, this, &WavePanel::Advance);
}

void WavePanel::Start() {
    Ticker.start();
}

void WavePanel::Stop() {
    Ticker.stop();
}

void WavePanel::Advance() {
    // Moving the phase right makes the wave run left to right.
    Phase = (Phase + StepSize) % (2 * BandCount(StartColour, EndColour, StepColour) * StepSize);
    update();
}

QColor WavePanel::ColourAt(int x) const {
    // The bands go from the start colour to the end colour and back, so the wave has no seam.
    const int bands = BandCount(StartColour, EndColour, StepColour);
    const int period = 2 * bands;
    const int length = period * StepSize;
    // The double modulo keeps the band in 0..period-1 even when x is left of Phase: x=0 and
    // Phase=10 give (-10%340+340)%340 = 330, so band 33.
    const int band = (((x - Phase) % length + length) % length) / StepSize;
    // Bands past the middle fold back: band 33 gives depth 34-33 = 1, and band 17 gives depth 17,
    // amount 255, which is pure black.
    const int depth = band < bands ? band : period - band;
    const int amount = depth * StepColour;
    return QColor(StepTowards(StartColour.red(), EndColour.red(), amount),
                  StepTowards(StartColour.green(), EndColour.green(), amount),
                  StepTowards(StartColour.blue(), EndColour.blue(), amount));
}

void WavePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Each column is filled edge to edge, as WA_OpaquePaintEvent requires, because the widget
    // paints no background of its own.
    for (int x = 0; x < width(); x += StepSize)
        painter.fillRect(x, 0, StepSize, height(), ColourAt(x));
}

} // namespace mirtovan
