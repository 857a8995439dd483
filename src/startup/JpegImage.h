// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decodes JPEG pictures with libjpeg into QImage. The splash screen's pictures go through this class, so
// the program does its own JPEG decoding and needs no image-format plug-in for them.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace mirtovan {

class JpegImage {
public:
    // A null image when the bytes are not a JPEG libjpeg can decode; error then says why.
    static QImage Decode(const QByteArray& bytes, QString* error = nullptr);
    // Reads a file or a Qt resource (":/app/...") and decodes it.
    static QImage Load(const QString& fileName, QString* error = nullptr);
};

} // namespace mirtovan
