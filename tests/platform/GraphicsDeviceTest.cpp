// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GraphicsDevice.h"

#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace mirtovan;
using mirtovan::testing::TemporaryDirectory;

namespace {

// One table row: files to create under a temporary device folder, the value handed over as the
// Mesa software switch (nullptr for none), and the expected answer.
struct DeviceCase {
    const char* Name;
    std::vector<const char*> Files; // device files under the folder
    const char* LibglAlwaysSoftware;
    bool SoftwareOnly;
};

class OpenGLKind : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(OpenGLKind, FollowsTheDevicesAndMesasOwnSwitch) {
    const DeviceCase& c = GetParam();
    TemporaryDirectory devices;
    // The dri folder is made in every case, so the cases differ only in the files inside it.
    std::filesystem::create_directory(devices.Path() / "dri");
    for (const char* file : c.Files)
        devices.Write(file, "");
    EXPECT_EQ(OpenGLIsSoftwareOnly(devices.Path().string(), c.LibglAlwaysSoftware), c.SoftwareOnly);
}

// A render node under dri counts as a device, while card0 alone does not. nvidia0 with nvidiactl
// counts, but nvidiactl alone does not. A switch value of "1" or "TRUE" forces software even with
// a render node, while "0" and "" leave the decision to the devices. The lambda names each case by
// its Name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenGLKind,
    ::testing::Values(DeviceCase{"NoDevice", {}, nullptr, true},
                      DeviceCase{"RenderNode", {"dri/renderD128"}, nullptr, false},
                      DeviceCase{"DisplayCardWithoutRenderNode", {"dri/card0"}, nullptr, true},
                      DeviceCase{"NvidiaDevice", {"nvidia0", "nvidiactl"}, nullptr, false},
                      DeviceCase{"ControlDeviceOnly", {"nvidiactl"}, nullptr, true},
                      DeviceCase{"MesaAskedForSoftware", {"dri/renderD128"}, "1", true},
                      DeviceCase{"MesaAskedInWords", {"dri/renderD128"}, "TRUE", true},
                      DeviceCase{"MesaSwitchOff", {"dri/renderD128"}, "0", false},
                      DeviceCase{"MesaSwitchEmpty", {"dri/renderD128"}, "", false}),
    [](const ::testing::TestParamInfo<DeviceCase>& info) { return std::string(info.param.Name); });

// A folder that does not exist is checked directly with HasGraphicsDevice, without going through
// the table.
TEST(OpenGLKind, AFolderThatDoesNotExistHasNoDevice) {
    EXPECT_FALSE(HasGraphicsDevice("/nonexistent-mirtovan-devices"));
}

} // namespace
