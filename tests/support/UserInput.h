// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QKeyCombination>
#include <QString>

class QWidget;
class TComboBox;
class TPageControl;

// What a user does with the keyboard and the mouse, for widget tests.
namespace UserInput {

// Types text key by key; Cyrillic letters arrive as key text, as from a Russian layout.
void type(QWidget *widget, const QString &text);

// Opens the list of a combo box and clicks the entry at `index`.
void pickInOpenList(TComboBox *box, int index);

// Clicks a page's tab button.
void clickTab(TPageControl *pages, int index);

// Presses a key where the keyboard is: on the application's focus widget (in a drop-down or a
// modal box while one is open), else on `window`.
void press(QKeyCombination key, QWidget *window = nullptr);

} // namespace UserInput
