// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the program shows a dialog modally. Tests install an answering function, so no test ever blocks
// on a modal dialog.

#include <functional>

class QDialog;

namespace mirtovan {

// Shows the dialog modally and returns its result (QDialog::Accepted or Rejected).
using ModalDialogFunction = std::function<int(QDialog& dialog)>;

int ExecModal(QDialog& dialog);

// Answers every modal dialog through answer for as long as it lives, then puts back what was there before.
class ScopedModalAnswer {
public:
    explicit ScopedModalAnswer(ModalDialogFunction answer);
    ~ScopedModalAnswer();
    ScopedModalAnswer(const ScopedModalAnswer&) = delete;
    ScopedModalAnswer& operator=(const ScopedModalAnswer&) = delete;

private:
    ModalDialogFunction Previous;
};

} // namespace mirtovan
