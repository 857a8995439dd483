// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialogs' plain controls, placed at fixed positions and named for screen readers by their captions.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QDialog;
class QFrame;
class QLabel;
class QWidget;

namespace mirtovan {

class TGradBtn;

// Sets up a dialog of the design's fixed size, in its Tahoma 8.
void SetUpFixedDialog(QDialog& dialog, const char* name, const QString& caption, QSize size);

// Centres the window on the screen it shows on, frame included.
void CentreOnScreen(QWidget& window);

// A caption as a screen reader should say it: without its accelerator mark.
QString WithoutMnemonic(QString text);

// A label at place, sized to its text.
QLabel* MakeLabel(QWidget* parent, const char* name, QPoint place, const QString& caption);

// A bevel line or box of the given frame shape.
QFrame* MakeBevel(QWidget* parent, const char* name, QRect place, int shape, const char* accessibleName);

// A gradient button that is never auto-default: Enter belongs to the dialog's own key handling, and a focused
// gradient button clicks itself on Enter.
TGradBtn* MakeButton(QWidget* parent, const char* name, QRect place, const QString& caption);

} // namespace mirtovan
