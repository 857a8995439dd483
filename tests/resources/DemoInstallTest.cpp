// The demo install passes the start-up check with the values that mirtovan-install recorded for it.

#include "DemoInstall.h"
#include "InstallationCheck.h"
#include "ScopedEnvironmentVariable.h"
#include "TAMReg.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace mirtovan {
namespace {

TEST(DemoInstall, PassesTheStartUpCheckFromItsRecordedValues) {
    std::string path;
    std::string resourceId;
    {
        const testing::ScopedEnvironmentVariable registry("MIRTOVAN_REGISTRY_DIR",
                                                          MIRTOVAN_DEMO_REGISTRY_DIR);
        TAMReg settings;
        settings.SetSubKey("");
        settings.SetActive(true);
        path = settings.ReadValue("Path");
        resourceId = settings.ReadScrambledValue("ResourceID");
        settings.SetActive(false);
    }

    EXPECT_TRUE(std::filesystem::equivalent(path, MIRTOVAN_DEMO_DIR));
    EXPECT_EQ(CheckInstallation(path, resourceId), InstallationCheckResult::Ok);
}

} // namespace
} // namespace mirtovan
