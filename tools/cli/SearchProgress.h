// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line on a terminal that says which collection a search of every collection is reading. It is written
// over in place and wiped before anything else is written, and only when standard error is a terminal:
// a script's log gets nothing of it.

#include <cstddef>
#include <cstdio>
#include <string>

namespace mirtovan {

class SearchProgress {
public:
    // Shows nothing unless switched on and stream is a terminal.
    SearchProgress(std::FILE* stream, bool on);
    ~SearchProgress() { Wipe(); }
    SearchProgress(const SearchProgress&) = delete;
    SearchProgress& operator=(const SearchProgress&) = delete;

    // "Searching Shahi Muslim (2 of 7)...", in place of what was shown.
    void Show(const std::string& collection, int number, int count);
    // Wipes the line shown, if any.
    void Wipe();

private:
    void Write(const std::string& text);

    std::FILE* Stream;
    bool Enabled;
    std::size_t Width = 0; // of the line shown; 0 for none
};

} // namespace mirtovan
