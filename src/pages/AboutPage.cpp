// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT AND CC-BY-4.0

#include "pages/AboutPage.h"

#include "pages/AboutNote.h"
#include "toolkit/ControlFont.h"
#include "toolkit/PictureLoader.h"
#include "toolkit/Place.h"
#include "toolkit/TApplication.h"
#include "toolkit/TImage.h"
#include "toolkit/TPanel.h"
#include "toolkit/TStaticText.h"

namespace {

// The box wraps at words and has no line breaks of its own: runs of spaces wider than the
// box put the thanks and the signature on lines of their own.
QString aboutNote()
{
    const QString author =
        QStringLiteral("%1 «%2» %3")
            .arg(QString::fromUtf8(kAuthorFirstName), QString::fromUtf8(kAuthorNickname),
                 QString::fromUtf8(kAuthorSurname));
    const QString body =
        QStringLiteral("Меня зовут %1, я программист и написал эту программу для себя, как "
                       "помощника в изучении карт колоды Ториваль. Думаю, что она поможет в "
                       "этом и другим. Платной я её делать не стал: не считаю, что она настолько "
                       "хороша, чтобы просить за неё деньги. Если вы захотите поддержать её "
                       "дальнейшее развитие, можете перевести любую сумму на электронный "
                       "кошелёк %2 %3.")
            .arg(author, QString::fromUtf8(kPaymentService), QString::fromUtf8(kWalletNumber));
    return body + QString(162, u' ') +
           QStringLiteral("Благодарю за интерес проявленный к этой программе") + QString(42, u' ') +
           QStringLiteral("С уважением, %1").arg(author);
}

} // namespace

AboutPage::AboutPage(QWidget *parent) : TTabSheet(parent)
{
    Image2 = place(new TImage(this), "Image2", 0, 0, 297, 468);
    Image2->SetStretch(true);
    Image2->setAccessibleName(QStringLiteral("Пять карт колоды Ториваль веером на зелёном сукне"));
    TApplication::Dispatch([this] {
        Image2->SetPicture(PictureLoader::loadBuiltInJpeg(QStringLiteral(":/torival/about.jpg")));
    });

    Panel1 = place(new TPanel(this, 5), "Panel1", 304, 0, 478, 468);
    Panel1->setAccessibleName(QStringLiteral("Слово автора"));
    StaticText3 = place(new TStaticText(Panel1->Client(), 16, ControlColor::Maroon, Qt::AlignLeft),
                        "StaticText3", 8, 8, 462, 281);
    // The box reaches over the panel's inner bevel; wrapping a little short of its edge keeps
    // the words clear of the frame.
    Zoom::setDesignMargins(StaticText3, QMargins(0, 0, 8, 0));
    StaticText3->SetText(aboutNote());
}
