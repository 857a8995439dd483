// SPDX-License-Identifier: GPL-3.0-or-later
// Test helper: writes COUNT values named PREFIX1..PREFIXCOUNT under "\Software\Test\" in the
// HKEY_LOCAL_MACHINE hive of FOLDER, one write at a time, so that two of it can race on one hive.

#include "platform/registry/RegistryHive.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: registry_hive_writer FOLDER PREFIX COUNT\n";
        return 2;
    }
    mirtovan::RegistryHive hive(mirtovan::TRootKey::HKeyLocalMachine, argv[1]);
    const std::string prefix = argv[2];
    const int count = std::stoi(argv[3]);
    try {
        for (int n = 1; n <= count; ++n)
            hive.WriteValue("\\Software\\Test\\", prefix + std::to_string(n), "value " + std::to_string(n));
    } catch (const mirtovan::RegistryError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
