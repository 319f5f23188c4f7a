// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/TApplication.h"

#include <QCheckBox>

// A check box with a caption in the window's face. A toggle by the user, with the mouse or
// Space, raises OnClick through the application's one dispatch point; SetChecked raises
// nothing. Its box is drawn at the design's size times the window's zoom, as its caption is,
// so that a reader with weak eyes finds it as large as the text beside it.
class TCheckBox : public QCheckBox {
public:
    TCheckBox(QWidget *parent, const QString &caption);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

    TNotifyEvent OnClick;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QRect boxRect() const;
    QRect captionRect() const;
};
