// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The Introduction page: the namesake's portrait and caption, and the introduction text
// that the window's creation reads from the data folder.
#include "app/MainForm.h"

#include "toolkit/ControlFont.h"
#include "toolkit/PictureLoader.h"
#include "toolkit/TApplication.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TMemo.h"
#include "toolkit/TTabSheet.h"

void TMainForm::createIntroductionPage()
{
    QWidget *page = TabSheet1;
    Image1 = place(new TImage(page), "Image1", 29, 7, 161, 218);
    Image1->SetCenter(true);
    Image1->setAccessibleName(QStringLiteral("Портрет Аделаиды Марии Ториваль"));
    // The portrait is part of the window, whatever the data folder holds.
    TApplication::Dispatch([this] {
        Image1->SetPicture(
            PictureLoader::loadBuiltInJpeg(QStringLiteral(":/torival/portrait.jpg")));
    });

    // The caption keeps the portrait box's centre, so that its lines stay centred under it.
    Label4 = place(new TLabel(page, 13, ControlColor::Maroon), "Label4", 0, 232, 219, 48);
    Label4->SetAutoSize(false);
    Label4->SetAlignment(Qt::AlignHCenter);
    Label4->SetCaption(
        QStringLiteral("Аделаида Мария Ториваль \n\n(14 марта 1791 - 2 ноября 1859)"));

    InfootorivalMemo = place(new TMemo(page), "InfootorivalMemo", 232, 15, 543, 450);
    InfootorivalMemo->SetFontHeight(15);
    InfootorivalMemo->setAccessibleName(QStringLiteral("Знакомство с системой Ториваль"));
}
