// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A thin strip with a colour wave running along it, left to right, from aqua to black: the splash
// screen's sign of life while the windows are created.

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace mirtovan {

class WavePanel : public QWidget {
    Q_OBJECT
public:
    explicit WavePanel(QWidget* parent = nullptr);

    void Start();
    void Stop();
    bool IsAnimating() const { return Ticker.isActive(); }

    // The colour of the strip at x for the current phase of the wave.
    QColor ColourAt(int x) const;

    static constexpr int StepSize = 10;   // pixels per colour band, and per animation step
    static constexpr int StepColour = 15; // colour change from one band to the next
    static constexpr int TickMs = 40;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Advance();

    QColor StartColour{0, 255, 255};
    QColor EndColour{0, 0, 0};
    QTimer Ticker;
    int Phase = 0;
};

} // namespace mirtovan
