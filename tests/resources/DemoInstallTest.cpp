// SPDX-License-Identifier: GPL-3.0-or-later
// The demo install passes the start-up check with the values that mirtovan-install recorded for it.

#include "DemoInstall.h"
#include "data/ProductInfo.h"
#include "platform/registry/TAMReg.h"
#include "startup/InstallationCheck.h"
#include "support/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace mirtovan {
namespace {

// The settings are read in an inner scope, so the variable that points the registry at the demo
// folder is restored before CheckInstallation runs.
TEST(DemoInstall, PassesTheStartUpCheckFromItsRecordedValues) {
    std::string path;
    std::string resourceId;
    {
        const testing::ScopedEnvironmentVariable registry("MIRTOVAN_REGISTRY_DIR",
                                                          MIRTOVAN_DEMO_REGISTRY_DIR);
        TAMReg settings{std::string(ProductKey)};
        settings.SetSubKey("");
        settings.SetActive(true);
        path = settings.ReadValue("Path");
        resourceId = settings.ReadScrambledValue("ResourceID");
        settings.SetActive(false);
    }

    // equivalent compares the files themselves, so a recorded path spelled differently or reached
    // through a link still matches. It throws if either path is absent.
    EXPECT_TRUE(std::filesystem::equivalent(path, MIRTOVAN_DEMO_DIR));
    EXPECT_EQ(CheckInstallation(path, resourceId), InstallationCheckResult::Ok);
}

} // namespace
} // namespace mirtovan
