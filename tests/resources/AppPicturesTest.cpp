// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own pictures, compiled in as ":/app/<file name>".

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One expected picture: its resource file name and its pixel size at scale 1.
struct Picture {
    std::string File;
    int Width;
    int Height;
};

TEST(AppPictures, EveryPictureLoadsAtItsSize) {
    std::vector<Picture> pictures{{"splash_main.jpg", 319, 120},
                                  {"splash_side.jpg", 75, 58},
                                  {"about_logo.png", 46, 45},
                                  {"app_icon.png", 64, 64},
                                  {"search_result.png", 16, 15}};
    // The nine toolbar pictures are each 24 by 24, named "tool_" plus the tool.
    for (const char* tool : {"home", "back", "forward", "search", "info", "goto", "plugin", "print", "help"})
        pictures.push_back({std::string("tool_") + tool + ".png", 24, 24});
    for (const char* node : {"home", "collection", "book"})
        pictures.push_back({std::string("tree_") + node + ".png", 16, 16});
    // The bound is inclusive, so menu_0.png through menu_12.png adds thirteen pictures.
    for (int i = 0; i <= 12; ++i)
        pictures.push_back({"menu_" + std::to_string(i) + ".png", 16, 16});
    for (const Picture& picture : pictures) {
        const QString file = QStringLiteral(":/app/") + QString::fromStdString(picture.File);
        const QImage image(file);
        // ASSERT stops at the first picture that is missing, before its size is read from a null
        // image.
        ASSERT_FALSE(image.isNull()) << picture.File;
        EXPECT_EQ(image.width(), picture.Width) << picture.File;
        EXPECT_EQ(image.height(), picture.Height) << picture.File;
        // The drawing for screens scaled by 2, which Qt looks for beside it.
        const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
        const QImage sharp(file.left(dot) + QStringLiteral("@2x") + file.mid(dot));
        ASSERT_FALSE(sharp.isNull()) << picture.File;
        // QSize times 2 doubles both sides, so splash_main.jpg at 319 by 120 needs a 638 by 240
        // companion.
        EXPECT_EQ(sharp.size(), image.size() * 2) << picture.File;
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv); // the JPEG reader is a plug-in, found through the application
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
