// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether OpenGL on this machine can be more than a software renderer.

#include <string>

namespace mirtovan {

// True when a graphics processor is open to this process: a DRM render node (dri/renderD*) or an NVIDIA
// device (nvidia0...) under deviceFolder that can be opened for reading and writing. Without one, OpenGL can
// only draw in software.
bool HasGraphicsDevice(const std::string& deviceFolder = "/dev");

// True when OpenGL would only draw in software: no graphics device, or LIBGL_ALWAYS_SOFTWARE asks for it
// (libglAlwaysSoftware is that variable's value, nullptr when unset).
bool OpenGLIsSoftwareOnly(const std::string& deviceFolder, const char* libglAlwaysSoftware);

} // namespace mirtovan
