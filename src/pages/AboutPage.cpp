// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT AND CC-BY-4.0

#include "pages/AboutPage.h"

#include "imaging/PictureLoader.h"
#include "pages/AboutNote.h"
#include "toolkit/ControlFont.h"
#include "toolkit/Place.h"
#include "toolkit/TApplication.h"
#include "toolkit/TImage.h"
#include "toolkit/TPanel.h"
#include "toolkit/TStaticText.h"

#include <QMetaObject>

namespace {

const QString kThanks = QStringLiteral("Благодарю за интерес проявленный к этой программе");

// The box wraps at words and has no line breaks of its own: runs of spaces wider than the
// box put the thanks and the signature on lines of their own.
QString note(const QString &body, const QString &signature)
{
    return body + QString(162, u' ') + kThanks + QString(42, u' ') + signature;
}

QString authorsNote(const AboutPage::AuthorDetails &details)
{
    const QString author = details.nickname.isEmpty()
                               ? QStringLiteral("%1 %2").arg(details.firstName, details.surname)
                               : QStringLiteral("%1 «%2» %3")
                                     .arg(details.firstName, details.nickname, details.surname);
    return note(
        QStringLiteral("Меня зовут %1, я программист и написал эту программу для себя, как "
                       "помощника в изучении карт колоды Ториваль. Думаю, что она поможет в "
                       "этом и другим. Платной я её делать не стал: не считаю, что она настолько "
                       "хороша, чтобы просить за неё деньги. Если вы захотите поддержать её "
                       "дальнейшее развитие, можете перевести любую сумму на электронный "
                       "кошелёк %2 %3.")
            .arg(author, details.paymentService, details.walletNumber),
        QStringLiteral("С уважением, %1").arg(author));
}

// Built without an author's details, the program speaks for the people who make it and asks
// for the help anyone can give.
QString developersNote()
{
    return note(QStringLiteral("Эта программа — бесплатный справочник для каждого, кто изучает "
                               "колоду Ториваль: здесь собраны значения всех тридцати шести "
                               "карт, их парных сочетаний и триад. Платить за неё не нужно, а "
                               "поддержать её можно иначе. Если справочник вам пригодился, "
                               "расскажите о нём тем, кому он тоже может помочь. А если заметите "
                               "ошибку или опечатку в тексте, сообщите о ней там, откуда вы "
                               "получили программу: каждое исправление делает справочник "
                               "точнее."),
                QStringLiteral("С уважением, разработчики справочника «Ториваль»"));
}

// The version, the licences and the credit the card symbols' licence asks for where users see
// the pictures.
QString licenceText()
{
    return QStringLiteral("Версия %1. Код программы — по лицензии MIT, тексты и рисунки — по "
                          "лицензии CC BY 4.0. Символы на картах — изменённые значки из "
                          "коллекции game-icons.net, их авторы — Lorc, Delapouite и другие; "
                          "лицензия CC BY 3.0.")
        .arg(QString::fromUtf8(kVersion));
}

} // namespace

QString AboutPage::Note(const AuthorDetails &details)
{
    const bool named = !details.firstName.isEmpty() && !details.surname.isEmpty() &&
                       !details.paymentService.isEmpty() && !details.walletNumber.isEmpty();
    return named ? authorsNote(details) : developersNote();
}

AboutPage::AuthorDetails AboutPage::BuiltDetails()
{
    return {QString::fromUtf8(kAuthorFirstName), QString::fromUtf8(kAuthorNickname),
            QString::fromUtf8(kAuthorSurname), QString::fromUtf8(kPaymentService),
            QString::fromUtf8(kWalletNumber)};
}

AboutPage::AboutPage(QWidget *parent) : TTabSheet(parent)
{
    Image2 = place(new TImage(this), "Image2", 0, 0, 297, 468);
    Image2->SetStretch(true);
    Image2->setAccessibleName(QStringLiteral("Пять карт колоды Ториваль веером на зелёном сукне"));

    Panel1 = place(new TPanel(this, 5), "Panel1", 304, 0, 478, 468);
    Panel1->setAccessibleName(QStringLiteral("Слово автора"));
    StaticText3 = place(new TStaticText(Panel1->Client(), 16, ControlColor::Maroon, Qt::AlignLeft),
                        "StaticText3", 8, 8, 462, 281);
    // The box reaches over the panel's inner bevel; wrapping a little short of its edge keeps
    // the words clear of the frame.
    Zoom::setDesignMargins(StaticText3, QMargins(0, 0, 8, 0));
    StaticText3->SetText(Note(BuiltDetails()));

    // At the foot of the panel, clear of the note's box, in the window's plain text colour.
    licenceLine =
        place(new TStaticText(Panel1->Client(), 13, ControlColor::WindowText, Qt::AlignLeft),
              "licenceLine", 8, 392, 462, 60);
    Zoom::setDesignMargins(licenceLine, QMargins(0, 0, 8, 0));
    licenceLine->setAccessibleName(QStringLiteral("Версия и лицензии"));
    licenceLine->SetText(licenceText());
}

void AboutPage::showEvent(QShowEvent *event)
{
    // The picture is decoded when the page first comes on screen, before the page is first
    // painted.
    if (!m_pictureShown) {
        m_pictureShown = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                TApplication::Dispatch([this] {
                    Image2->SetPicture(
                        PictureLoader::loadBuiltInJpeg(QStringLiteral(":/torival/about.jpg")));
                });
            },
            Qt::QueuedConnection);
    }
    TTabSheet::showEvent(event);
}
