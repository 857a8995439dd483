// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls of the search dialog that building the store, a search and a reset drive. The dialog
// implements them with its widgets; ProcessPendingEvents is where its event loop runs handlers of its own
// (Find Now, Reset, Cancel) in the middle of a build or a listing.

#include "data/StoredText.h"

#include <string>

namespace mirtovan {

class SearchControls {
public:
    virtual ~SearchControls() = default;

    virtual void SetCaption(const std::string& caption) = 0;
    virtual void ProcessPendingEvents() = 0;

    virtual void ClearResultList() = 0;
    // A result line in the stored form of its collection's text.
    virtual void AppendResultLine(const std::string& line, StoredTextForm form) = 0;
    virtual void SetResultListEnabled(bool enabled) = 0;
    virtual void SetResultsLabel(const std::string& text, bool enabled) = 0;
    // Goto, View, Email and Report together.
    virtual void SetResultButtonsEnabled(bool enabled) = 0;

    virtual void ClearBookChoices() = 0;
    // Checks the include-all box, which disables the book choice list and selects its first entry.
    virtual void CheckIncludeAll() = 0;
    virtual void ClearSearchBox() = 0;
    virtual void FocusSearchBox() = 0;
};

// Controls that show nothing, for running the search without a dialog; override what is wanted.
class SilentSearchControls : public SearchControls {
public:
    void SetCaption(const std::string&) override {}
    void ProcessPendingEvents() override {}
    void ClearResultList() override {}
    void AppendResultLine(const std::string&, StoredTextForm) override {}
    void SetResultListEnabled(bool) override {}
    void SetResultsLabel(const std::string&, bool) override {}
    void SetResultButtonsEnabled(bool) override {}
    void ClearBookChoices() override {}
    void CheckIncludeAll() override {}
    void ClearSearchBox() override {}
    void FocusSearchBox() override {}
};

} // namespace mirtovan
