// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchProgress.h"

#include <unistd.h>

#include <algorithm>

namespace mirtovan {

SearchProgress::SearchProgress(std::FILE* stream, bool on)
    : Stream(stream), Enabled(on && ::isatty(::fileno(stream)) == 1) {}

void SearchProgress::Show(const std::string& collection, int number, int count) {
    if (!Enabled)
        return;
    std::string line =
        "Searching " + collection + " (" + std::to_string(number) + " of " + std::to_string(count) + ")...";
    const std::size_t width = line.size();
    // Blanks over the rest of a longer line before: no terminal control sequence is needed, so a terminal of
    // any kind shows it.
    line.resize(std::max(width, Width), ' ');
    Write("\r" + line);
    Width = width;
}

void SearchProgress::Wipe() {
    if (Width == 0)
        return;
    Write("\r" + std::string(Width, ' ') + "\r");
    Width = 0;
}

void SearchProgress::Write(const std::string& text) {
    std::fputs(text.c_str(), Stream);
    std::fflush(Stream);
}

} // namespace mirtovan
