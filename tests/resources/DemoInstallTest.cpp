// The demo install passes the start-up check with the values that mirtovan-install recorded for it.

#include "DemoInstall.h"
#include "InstallationCheck.h"
#include "TAMReg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace mirtovan {
namespace {

TEST(DemoInstall, PassesTheStartUpCheckFromItsRecordedValues) {
    ::setenv("MIRTOVAN_REGISTRY_DIR", MIRTOVAN_DEMO_REGISTRY_DIR, 1);
    TAMReg settings;
    settings.SetSubKey("");
    settings.SetActive(true);
    const std::string path = settings.ReadValue("Path");
    const std::string resourceId = settings.ReadScrambledValue("ResourceID");
    settings.SetActive(false);
    ::unsetenv("MIRTOVAN_REGISTRY_DIR");

    EXPECT_TRUE(std::filesystem::equivalent(path, MIRTOVAN_DEMO_DIR));
    EXPECT_EQ(CheckInstallation(path, resourceId), InstallationCheckResult::Ok);
}

} // namespace
} // namespace mirtovan
