// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "pages/IntroductionPage.h"

#include "deck/DataPaths.h"
#include "imaging/PictureLoader.h"
#include "toolkit/ControlFont.h"
#include "toolkit/Place.h"
#include "toolkit/TApplication.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TMemo.h"

#include <QMetaObject>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

IntroductionPage::IntroductionPage(QWidget *parent, const DataPaths &paths)
    : TTabSheet(parent), m_paths(paths)
{
    Image1 = place(new TImage(this), "Image1", 29, 7, 161, 218);
    Image1->SetCenter(true);
    Image1->setAccessibleName(QStringLiteral("Портрет Аделаиды Марии Ториваль"));

    // The caption keeps the portrait box's centre, so that its lines stay centred under it.
    Label4 = place(new TLabel(this, 13, ControlColor::Maroon), "Label4", 0, 232, 219, 48);
    Label4->SetAutoSize(false);
    Label4->SetAlignment(Qt::AlignHCenter);
    Label4->SetCaption(
        QStringLiteral("Аделаида Мария Ториваль \n\n(14 марта 1791 - 2 ноября 1859)"));

    InfootorivalMemo = place(new TMemo(this), "InfootorivalMemo", 232, 15, 543, 450);
    InfootorivalMemo->SetFontHeight(15);
    InfootorivalMemo->setAccessibleName(QStringLiteral("Знакомство с системой Ториваль"));
}

void IntroductionPage::showEvent(QShowEvent *event)
{
    // The portrait is part of the window, whatever the data folder holds. It is decoded when
    // the page first comes on screen, before the page is first painted.
    if (!m_portraitShown) {
        m_portraitShown = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                TApplication::Dispatch([this] {
                    Image1->SetPicture(
                        PictureLoader::loadBuiltInJpeg(QStringLiteral(":/torival/portrait.jpg")));
                });
            },
            Qt::QueuedConnection);
    }
    TTabSheet::showEvent(event);
}

void IntroductionPage::LoadIntroduction()
{
    InfootorivalMemo->LoadFromFile(m_paths.introduction());
}

void IntroductionPage::ShowPassage(int start, int length)
{
    const int end = InfootorivalMemo->document()->characterCount() - 1;
    QTextCursor cursor(InfootorivalMemo->document());
    cursor.setPosition(std::clamp(start, 0, end));
    cursor.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
    InfootorivalMemo->setTextCursor(cursor);
    // The passage stands in the middle of the memo, with the text before it in view too.
    InfootorivalMemo->centerCursor();
    InfootorivalMemo->setFocus(Qt::OtherFocusReason);
}
