// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fuzz target's seed corpus: small valid resource-only DLLs made by our writer.

#include "platform/AtomicFile.h"
#include "platform/ResourceDllWriter.h"

#include <iostream>
#include <string>

using namespace mirtovan;

// Takes exactly one argument, the output directory, and writes four DLLs into it. It returns 1 on
// a wrong argument count or on any exception from building or writing, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_fuzz_seeds DIR\n";
        return 1;
    }
    const std::string dir = argv[1];
    // The names mix letter cases and include a byte above 0x7F, a name starting with "#" and a
    // numeric one, and the last entry uses resource type 10, so the seeds hold several name forms
    // and a second type.
    const std::vector<ResourceEntry> pages = {
        {"Bukhari1", RT_HTML, "001|001|001|Narrator|Text\r\n001|001|002|Narrator|More text\r\n"},
        {"styles_css", RT_HTML, "body { color: black }"},
        {"index", RT_HTML, "A=First\r\nB=Second\r\n"},
        {"Caf\xE9", RT_HTML, "latin"},
        {"#7", RT_HTML, "seven"},
        {"23", 10, "other type"},
    };
    try {
        WriteFileAtomically(dir + "/pages32.dll", BuildResourceDll(pages, PeMachine::I386));
        WriteFileAtomically(dir + "/pages64.dll", BuildResourceDll(pages, PeMachine::Amd64));
        // one.dll uses the writer's default machine, and none.dll holds no resources at all.
        WriteFileAtomically(dir + "/one.dll", BuildResourceDll({{"index", RT_HTML, "x"}}));
        WriteFileAtomically(dir + "/none.dll", BuildResourceDll({}, PeMachine::Amd64));
    } catch (const std::exception& error) {
        std::cerr << "make_fuzz_seeds: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
