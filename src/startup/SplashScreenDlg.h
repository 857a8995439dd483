// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash screen: a borderless black window with the two pictures, the version and copyright lines
// and the colour wave, shown for at least the minimum time while the application's windows are created.

#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace mirtovan {

class WavePanel;

class TSplashScreenDlg : public QWidget {
    Q_OBJECT
public:
    // minimumMs is how long the screen stays at least (7000 in the program).
    explicit TSplashScreenDlg(int minimumMs = DefaultMinimumMs, QWidget* parent = nullptr);

    // True exactly when the minimum time is over; then it also stops the wave.
    bool FormCloseQuery();

    static constexpr int DefaultMinimumMs = 7000;

    QWidget* SplashPanel;
    QLabel* MainPicture; // "Image2"
    QLabel* SidePicture; // "Image1"
    QLabel* VersionLabel;
    QLabel* CopyrightLabel;
    WavePanel* Wave;
    QTimer Timer;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void TimerTimer();
};

} // namespace mirtovan
