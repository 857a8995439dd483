// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ModalDialog.h"

#include <QDialog>

namespace mirtovan {
namespace {

// Empty until a ScopedModalAnswer installs a function; while empty, ExecModal runs the dialog's
// own exec.
ModalDialogFunction& Installed() {
    static ModalDialogFunction function;
    return function;
}

} // namespace

int ExecModal(QDialog& dialog) {
    if (Installed())
        return Installed()(dialog);
    return dialog.exec();
}

// The previous function is moved out before the new one goes in, so nested scopes put theirs back
// in reverse order.
ScopedModalAnswer::ScopedModalAnswer(ModalDialogFunction answer) : Previous(std::move(Installed())) {
    Installed() = std::move(answer);
}

ScopedModalAnswer::~ScopedModalAnswer() {
    Installed() = std::move(Previous);
}

} // namespace mirtovan
