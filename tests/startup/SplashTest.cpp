// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/JpegImage.h"
#include "startup/SplashScreenDlg.h"
#include "startup/WavePanel.h"

#include <QBuffer>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace mirtovan {
namespace {

// Encodes with Qt's own JPEG writer into memory; if that writer is unavailable the save fails and
// the array stays empty, which the first decoding test asserts against.
QByteArray EncodeWithQt(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

// Qt's own JPEG writer is the peer: what it encodes, our libjpeg decoder must read back.
TEST(JpegImage, DecodesWhatAnotherEncoderWrote) {
    // Left half one colour and right half, from x = 20, another, so two samples check both colours
    // after the round trip.
    QImage original(40, 24, QImage::Format_RGB32);
    original.fill(QColor(200, 30, 60));
    for (int y = 0; y < 24; ++y)
        for (int x = 20; x < 40; ++x)
            original.setPixelColor(x, y, QColor(20, 220, 240));
    // Quality 100 keeps compression loss small; the tolerance of 6 per channel absorbs what
    // remains, and the sample points sit well away from the edge at x = 20.
    const QByteArray bytes = EncodeWithQt(original, 100);
    ASSERT_FALSE(bytes.isEmpty()) << "Qt's JPEG writer is missing";

    QString error;
    const QImage decoded = JpegImage::Decode(bytes, &error);
    ASSERT_FALSE(decoded.isNull()) << error.toStdString();
    EXPECT_EQ(decoded.size(), original.size());
    for (const QPoint at : {QPoint(5, 5), QPoint(30, 12)}) {
        const QColor want = original.pixelColor(at), got = decoded.pixelColor(at);
        EXPECT_NEAR(got.red(), want.red(), 6);
        EXPECT_NEAR(got.green(), want.green(), 6);
        EXPECT_NEAR(got.blue(), want.blue(), 6);
    }
}

TEST(JpegImage, GreyscalePictureComesOutAsRgb) {
    QImage grey(8, 8, QImage::Format_Grayscale8);
    grey.fill(128);
    // An 8-bit greyscale picture must come back as colour, with equal red and blue near the grey
    // level 128.
    const QImage decoded = JpegImage::Decode(EncodeWithQt(grey, 100));
    ASSERT_FALSE(decoded.isNull());
    EXPECT_NEAR(decoded.pixelColor(4, 4).red(), 128, 3);
    EXPECT_EQ(decoded.pixelColor(4, 4).red(), decoded.pixelColor(4, 4).blue());
}

TEST(JpegImage, DamagedOrMissingDataGivesNullImageWithReason) {
    const QByteArray valid = EncodeWithQt(QImage(16, 16, QImage::Format_RGB32), 90);
    // Empty data, 20 bytes of text, and the first third of a valid picture.
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("not a picture at all"), valid.left(valid.size() / 3)}) {
        QString error;
        const QImage decoded = JpegImage::Decode(bytes, &error);
        // A cut-off picture may decode partly (libjpeg pads it), but never crashes; junk never decodes.
        if (bytes.size() < 100) {
            EXPECT_TRUE(decoded.isNull());
        }
        // Whenever decoding fails, however it fails, a reason must be given.
        if (decoded.isNull()) {
            EXPECT_FALSE(error.isEmpty());
        }
    }
    QString error;
    // Load on a file that does not exist fails the same way, with a reason.
    EXPECT_TRUE(JpegImage::Load(QStringLiteral("/nonexistent/picture.jpg"), &error).isNull());
    EXPECT_FALSE(error.isEmpty());
}

TEST(JpegImage, TheSplashPicturesDecodeAtTheirDesignSizes) {
    // The two splash pictures are read from Qt resources and must have the pixel sizes the layout
    // test places them at.
    EXPECT_EQ(JpegImage::Load(QStringLiteral(":/app/splash_main.jpg")).size(), QSize(319, 120));
    EXPECT_EQ(JpegImage::Load(QStringLiteral(":/app/splash_side.jpg")).size(), QSize(75, 58));
}

TEST(WavePanel, RunsFromAquaToBlackAndMovesLeftToRight) {
    WavePanel wave;
    wave.resize(377, 3);
    // Aqua at x = 0; one StepSize further right, green and blue drop by 15, from 255 to 240.
    EXPECT_EQ(wave.ColourAt(0), QColor(0, 255, 255));
    EXPECT_EQ(wave.ColourAt(WavePanel::StepSize), QColor(0, 240, 240));
    // 17 steps of 15 reach black.
    EXPECT_EQ(wave.ColourAt(17 * WavePanel::StepSize), QColor(0, 0, 0));
    // Once animating, the band moves right, so the colour now at step 1 must appear at step 2;
    // qWaitFor keeps processing events for up to 2 seconds while it checks.
    const QColor second = wave.ColourAt(WavePanel::StepSize);

    wave.Start();
    EXPECT_TRUE(wave.IsAnimating());
    EXPECT_TRUE(QTest::qWaitFor([&] { return wave.ColourAt(2 * WavePanel::StepSize) == second; }, 2000))
        << "the band did not move one step right";
    wave.Stop();
    EXPECT_FALSE(wave.IsAnimating());
}

TEST(SplashScreen, LayoutAsDesigned) {
    TSplashScreenDlg splash;
    EXPECT_EQ(splash.size(), QSize(408, 240));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash.palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(splash.SplashPanel->geometry(), QRect(8, 8, 393, 225));
    EXPECT_EQ(splash.findChild<QLabel*>("Image2")->geometry(), QRect(8, 30, 319, 120));
    EXPECT_EQ(splash.findChild<QLabel*>("Image1")->geometry(), QRect(315, 5, 75, 58));
    // On a screen scaled by 2 (this test runs at QT_SCALE_FACTOR=2 too) the pictures are drawn at twice
    // the size, so they stay sharp.
    for (const char* name : {"Image1", "Image2"})
        EXPECT_EQ(splash.findChild<QLabel*>(name)->pixmap().devicePixelRatio(), qGuiApp->devicePixelRatio())
            << name;
    EXPECT_EQ(splash.VersionLabel->text(), QStringLiteral("Version 1.0"));
    EXPECT_EQ(splash.VersionLabel->pos(), QPoint(164, 183));
    EXPECT_EQ(splash.CopyrightLabel->pos(), QPoint(36, 200));
    EXPECT_EQ(splash.Wave->geometry(), QRect(8, 160, 377, 3));
    // The timer is set up by construction: 7 seconds, single shot, already running.
    EXPECT_EQ(splash.Timer.interval(), 7000);
    EXPECT_TRUE(splash.Timer.isSingleShot());
    EXPECT_TRUE(splash.Timer.isActive()) << "the timer runs from creation";
}

TEST(SplashScreen, ClosesOnlyAfterTheTimerAndStopsTheWave) {
    // A 150 ms timer keeps the wait short.
    TSplashScreenDlg splash(150);
    splash.show();
    EXPECT_TRUE(splash.Wave->IsAnimating()) << "showing starts the wave";
    // While the timer runs FormCloseQuery answers false, and close honours it.
    EXPECT_FALSE(splash.FormCloseQuery());
    EXPECT_FALSE(splash.close()) << "closing is refused while the timer runs";
    EXPECT_TRUE(splash.Wave->IsAnimating());

    // Once the timer has fired, closing is allowed and the wave is no longer animating.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !splash.Timer.isActive(); }, 5000));
    EXPECT_TRUE(splash.FormCloseQuery());
    EXPECT_FALSE(splash.Wave->IsAnimating());
    EXPECT_TRUE(splash.close());
}

} // namespace
} // namespace mirtovan
