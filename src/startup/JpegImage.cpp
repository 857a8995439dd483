// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/JpegImage.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace mirtovan {
namespace {

// libjpeg reports fatal errors through error_exit, which must not return: jump back to Decode.
struct ErrorManager {
    // Base must stay first, so that the jpeg_error_mgr pointer libjpeg holds can be cast back to
    // the whole ErrorManager.
    jpeg_error_mgr Base;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
};

void OnFatalError(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->Message);
    std::longjmp(manager->Jump, 1);
}

// Warnings are dropped and decoding goes on.
void OnWarning(j_common_ptr, int) {}

void SetError(QString* error, const QString& text) {
    if (error)
        *error = text;
}

} // namespace

QImage JpegImage::Decode(const QByteArray& bytes, QString* error) {
    if (bytes.isEmpty()) {
        SetError(error, QStringLiteral("empty JPEG data"));
        return {};
    }
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.Base);
    // Set after jpeg_std_error, which fills in its own defaults, so these two handlers replace
    // them.
    errors.Base.error_exit = OnFatalError;
    errors.Base.emit_message = OnWarning;
    // Everything touched after a longjmp is volatile or set before setjmp.
    QImage image;
    // setjmp returns nonzero only when OnFatalError jumps. Any libjpeg call below that fails lands
    // here, with the formatted message as the error.
    if (setjmp(errors.Jump)) {
        jpeg_destroy_decompress(&info);
        SetError(error, QString::fromLatin1(errors.Message));
        return {};
    }
    jpeg_create_decompress(&info);
    // libjpeg reads straight from bytes, which must stay alive until decoding ends.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB; // greyscale and YCbCr both come out as RGB triples
    jpeg_start_decompress(&info);
    // RGB888 rows hold three bytes per pixel, the same layout as the RGB triples, so each scanline
    // is decoded directly into the image's row.
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // The RGB888 buffer is converted to RGB32 before returning.
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage JpegImage::Load(const QString& fileName, QString* error) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // QFile also opens ":/" resource paths, so a missing resource fails here too.
        SetError(error, QStringLiteral("cannot read %1").arg(fileName));
        return {};
    }
    return Decode(file.readAll(), error);
}

} // namespace mirtovan
