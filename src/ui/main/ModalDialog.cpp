/*
 * Routes every modal dialog through one replaceable function kept in a function-local static, and
 * falls back to QDialog::exec while that function is empty.
 */
#include "ModalDialog.h"

#include <QDialog>

namespace mirtovan {
namespace {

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

ModalDialogFunction SetModalDialogFunction(ModalDialogFunction function) {
    ModalDialogFunction previous = std::move(Installed());
    Installed() = std::move(function);
    return previous;
}

} // namespace mirtovan
