#pragma once
// The one way the program shows a modal message box. The shell installs a Qt implementation at start;
// tests install a recorder, so nothing ever blocks on a modal box.

#include <functional>
#include <string>

namespace mirtovan {

enum class MessageIcon { Warning, Error, Information };

// Text is single-byte (Windows-1252) and uses CR LF between lines.
using MessageBoxFunction = std::function<void(MessageIcon icon, const std::string& text)>;

// Shows a modal box with an OK button through the installed function (standard error until one is set).
void ShowMessage(MessageIcon icon, const std::string& text);

// Installs a new function and returns the previous one.
MessageBoxFunction SetMessageBoxFunction(MessageBoxFunction function);

} // namespace mirtovan
