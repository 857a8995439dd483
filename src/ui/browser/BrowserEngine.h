// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings of the web engine and of Qt's drawing that must be made before the QApplication exists.

namespace mirtovan {

// Prepares the web engine for the reader's browsers:
// - as root, its sandbox off (it refuses to start otherwise), with a note on the error stream;
// - the pages' accessibility tree built whenever Qt's accessibility is on (a screen reader at work);
// - the res scheme registered, and OpenGL contexts shared where OpenGL is used, as the engine requires;
// - one renderer process for every res:// page: the engine would otherwise start a new one for each page the
//   program opens, since it counts every such address as a site of its own;
// - when OpenGL could only draw in software (no graphics device), Qt's and the engine's own software drawing
//   instead of a software OpenGL stack, which costs tens of megabytes and draws no faster.
// A choice the user made in the environment (QT_XCB_GL_INTEGRATION, QT_QUICK_BACKEND) is kept.
void PrepareBrowserEngine();

// Puts back the environment variables that PrepareBrowserEngine set, so that the programs the reader starts
// do not inherit them. Once the engine has read them: after the first browser profile exists.
void HandBackEnvironment();

} // namespace mirtovan
