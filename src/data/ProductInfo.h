// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The product's fixed names: the registry key the installer writes, the resource library's file name, the
// title, the version and the maker's web address. Every other file takes them from here.

#include <string_view>

namespace mirtovan {

inline constexpr std::string_view ApplicationTitle = "Mirtovan";
inline constexpr std::string_view VersionText = "Version 1.0";
inline constexpr std::string_view VersionNumber = VersionText.substr(VersionText.rfind(' ') + 1); // "1.0"
inline constexpr std::string_view MakerWebAddress = "www.velkarin.example";
// The maker's home page, opened by the web command.
inline constexpr std::string_view MakerHomePage = "https://www.velkarin.example/";

// The reverse-domain name of the installed desktop entry, AppStream component and icon.
inline constexpr std::string_view DesktopFileName = "example.velkarin.Mirtovan";

// The product's registry key under HKEY_LOCAL_MACHINE. The leading backslash makes it absolute.
inline constexpr std::string_view ProductKey = "\\Software\\Velkarin Solutions\\Mirtovan\\";

// The resource library in the install folder: pages, style sheet and pictures.
inline constexpr std::string_view ResourceLibraryFile = "QorvRes32.dll";

// The help document in the install folder: plain HTML, read with the desktop's browser.
inline constexpr std::string_view HelpFileName = "Help.html";

} // namespace mirtovan
