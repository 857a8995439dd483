#pragma once
// The one way the program shows a dialog modally. Tests install an answering function, so no test ever blocks
// on a modal dialog.

#include <functional>

class QDialog;

namespace mirtovan {

// Shows the dialog modally and returns its result (QDialog::Accepted or Rejected).
using ModalDialogFunction = std::function<int(QDialog& dialog)>;

int ExecModal(QDialog& dialog);

// Installs a new function (an empty one restores QDialog::exec) and returns the previous one.
ModalDialogFunction SetModalDialogFunction(ModalDialogFunction function);

} // namespace mirtovan
