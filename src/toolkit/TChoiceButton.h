// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/TButton.h"

class QTextLayout;

// One answer of a quiz as a button: the key that chooses it at the left, then its text, which
// may be long, wrapped at words and left-aligned. In a layout it is as tall as its text needs
// at the width it is given. Once the question is answered, the right answer shows a tick where
// its key was and its text in bold, and a wrong answer the reader chose a cross: the marks are
// shapes, not colours, and assistive technology hears them in the button's description.
class TChoiceButton : public TButton {
public:
    enum class Mark { None, Right, Wrong };

    explicit TChoiceButton(QWidget *parent);

    // The key (1 to 4) and the answer's text; the mark is cleared.
    void SetChoice(int key, const QString &text);
    int Key() const { return m_key; }
    const QString &ChoiceText() const { return m_text; }

    void SetMark(Mark mark);
    Mark mark() const { return m_mark; }

    // Where the text is drawn, in the button.
    QRect TextRect() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont boldFont() const;
    // The font the text is drawn in: bold for the right answer.
    QFont textFont() const;
    int keyWidth() const;
    // The room the text has at the button's width `width`.
    int textWidth(int width) const;
    // Lays the text out in lines of `width` and returns the height of them all.
    int layOut(QTextLayout &layout, const QFont &font, int width) const;

    int m_key = 0;
    QString m_text;
    Mark m_mark = Mark::None;
};
