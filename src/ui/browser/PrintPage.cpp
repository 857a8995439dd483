// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/browser/PrintPage.h"

#include "ui/browser/PageSetup.h"
#include "ui/browser/WebBrowser.h"
#include "ui/widgets/ModalDialog.h"

#include <QPrintDialog>
#include <QPrinter>

#include <exception>
#include <optional>
#include <string>

namespace mirtovan {
namespace {

// A page-setup value blanked for as long as the object lives.
class BlankedPageSetupValue {
public:
    explicit BlankedPageSetupValue(std::string name)
        : Name(std::move(name)), Saved(SwapPageSetupValue(Name, "")) {}
    BlankedPageSetupValue(const BlankedPageSetupValue&) = delete;
    BlankedPageSetupValue& operator=(const BlankedPageSetupValue&) = delete;
    ~BlankedPageSetupValue() {
        try {
            SwapPageSetupValue(Name, Saved);
        } catch (const std::exception&) {
            // Printing fails silently, restoring included.
        }
    }

private:
    std::string Name;
    std::string Saved;
};

} // namespace

void PrintPage(WebBrowser& browser) {
    try {
        const BlankedPageSetupValue header("header");
        const BlankedPageSetupValue footer("footer");
        QPrinter printer;
        QPrintDialog dialog(&printer, browser.window());
        if (ExecModal(dialog) == QDialog::Accepted)
            browser.Print(printer);
    } catch (const std::exception&) {
        // Silent by design: the user sees the print dialog's own outcome only.
    }
}

} // namespace mirtovan
