// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

// A short note in the middle of a window, over its controls, that fades away by itself: what a
// key has just done when the window shows it nowhere else (the zoom a key set). Its first line
// is large, any further line smaller under it. It takes neither the keyboard nor the mouse, and
// assistive technology hears it as an alert that reads its words.
class TOverlayNote : public QWidget {
public:
    // How long the note stays before it fades, and how long it takes to fade.
    static constexpr int kShownMs = 1000;
    static constexpr int kFadeMs = 400;

    explicit TOverlayNote(QWidget *window);

    // Shows `text` (lines parted by '\n') afresh, for the whole time again.
    void Show(const QString &text);
    QString Text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QFont lineFont(bool first) const;
    void place();

    QString m_text;
    double m_opacity = 1.0;
    QTimer m_shown;
    QVariantAnimation m_fade;
};
