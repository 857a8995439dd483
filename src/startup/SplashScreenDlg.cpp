// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/SplashScreenDlg.h"

#include "data/ProductInfo.h"
#include "startup/JpegImage.h"
#include "startup/WavePanel.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

namespace mirtovan {
namespace {

// The picture, or on a screen scaled by more than 1 its drawing at twice the size (NAME@2x.jpg), which
// stays sharp there.
QImage SharpPicture(const QString& resource) {
    if (qGuiApp->devicePixelRatio() > 1) {
        const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
        QImage sharp = JpegImage::Load(resource.left(dot) + QStringLiteral("@2x") + resource.mid(dot));
        if (!sharp.isNull()) {
            // Ratio 2 halves the pixmap's logical size, so a 600x300 doubled file fills the same
            // 300x150 place as the ordinary one.
            sharp.setDevicePixelRatio(2);
            return sharp;
        }
    }
    // Reached on a ratio of 1, and also when the doubled file is missing or fails to load.
    return JpegImage::Load(resource);
}

QLabel* PictureLabel(QWidget* parent, const char* name, const QString& resource, QPoint at) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    const QImage picture = SharpPicture(resource);
    label->setPixmap(QPixmap::fromImage(picture));
    // Sized to its picture, as the pictures are made for these places.
    label->setGeometry(QRect(at, picture.isNull() ? QSize(0, 0) : picture.deviceIndependentSize().toSize()));
    return label;
}

QLabel* TextLabel(QWidget* parent, const char* name, const QString& text, QPoint at) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(at);
    // The label inherits the panel's Tahoma 8 font, set before any label is made, so adjustSize
    // measures the text in that font.
    label->adjustSize();
    return label;
}

} // namespace

TSplashScreenDlg::TSplashScreenDlg(int minimumMs, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("SplashScreenDlg"));
    // The panel is placed 8 pixels in, leaving a black border around it: 8 on the left and top,
    // 408-8-393 = 7 on the right and 240-8-225 = 7 at the bottom.
    setFixedSize(408, 240);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    SplashPanel = new QWidget(this);
    SplashPanel->setObjectName(QStringLiteral("SplashPanel"));
    SplashPanel->setGeometry(8, 8, 393, 225);
    SplashPanel->setAutoFillBackground(true);
    QPalette panel = SplashPanel->palette();
    // The panel's background takes the palette's HighlightedText colour instead of its Window
    // colour.
    panel.setColor(QPalette::Window, panel.color(QPalette::HighlightedText));
    SplashPanel->setPalette(panel);
    SplashPanel->setFont(QFont(QStringLiteral("Tahoma"), 8));

    MainPicture = PictureLabel(SplashPanel, "Image2", QStringLiteral(":/app/splash_main.jpg"), {8, 30});
    SidePicture = PictureLabel(SplashPanel, "Image1", QStringLiteral(":/app/splash_side.jpg"), {315, 5});
    VersionLabel = TextLabel(SplashPanel, "VersionLabel", QString::fromLatin1(VersionText), {164, 183});
    CopyrightLabel =
        TextLabel(SplashPanel, "CopyrightLabel",
                  QStringLiteral("Copyright \u00A9 Velkarin Solutions. All rights reserved."), {36, 200});
    Wave = new WavePanel(SplashPanel);
    Wave->setGeometry(8, 160, 377, 3);

    Timer.setSingleShot(true);
    // The minimum is counted from construction, not from showing, since the timer starts here.
    Timer.setInterval(minimumMs);
    // A single-shot timer is already inactive when it fires, so TimerTimer's stop only matters if
    // it is called directly.
    connect(&Timer, &QTimer::timeout, this, &TSplashScreenDlg::TimerTimer);
    Timer.start();

    // Centres the window: the screen's centre minus the widget's own centre. With no primary
    // screen the position is left as it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TSplashScreenDlg::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The wave starts only once the window is shown, so it does not tick while hidden.
    Wave->Start();
}

void TSplashScreenDlg::TimerTimer() {
    Timer.stop();
}

bool TSplashScreenDlg::FormCloseQuery() {
    // An active timer means the minimum time has not run out yet.
    const bool mayClose = !Timer.isActive();
    if (mayClose)
        Wave->Stop();
    return mayClose;
}

void TSplashScreenDlg::closeEvent(QCloseEvent* event) {
    // A close() before the minimum time is over is ignored, so the caller has to close again
    // later.
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

} // namespace mirtovan
