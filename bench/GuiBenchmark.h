// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start of a benchmark on the reader's windows, before its QApplication exists: the reader's heap tuning
// and web engine, and the offscreen platform unless the caller chose one.

#include "platform/MemoryTuning.h"
#include "ui/browser/BrowserEngine.h"

#include <QByteArray>
#include <QtGlobal>

namespace mirtovan::bench {

inline void PrepareGuiBenchmark() {
    KeepFreedMemoryForReuse(); // as the reader does
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PrepareBrowserEngine();
}

} // namespace mirtovan::bench
