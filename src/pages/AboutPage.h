// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "pages/PageId.h"
#include "toolkit/TTabSheet.h"

#include <QString>

class QShowEvent;
class TImage;
class TPanel;
class TStaticText;

// The About page: a picture, and in a framed panel the note to the reader and a line with the
// version, the licences and the credit for the card symbols. Nothing on it reacts to the user,
// and nothing on it comes from the data folder.
class AboutPage : public TTabSheet {
public:
    static constexpr PageId Id = PageId::About;
    static QString Caption() { return QStringLiteral("О программе"); }

    // The author's details the note names: build settings, empty unless the builder gives them.
    struct AuthorDetails {
        QString firstName;
        QString nickname; // may stay empty
        QString surname;
        QString paymentService;
        QString walletNumber;
    };

    explicit AboutPage(QWidget *parent);

    // The author's own note when the details name the author and a wallet; otherwise the
    // developers' note, which asks for no money.
    static QString Note(const AuthorDetails &details);
    // The details this program was built with.
    static AuthorDetails BuiltDetails();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_pictureShown = false;
    TImage *Image2;
    TPanel *Panel1;
    TStaticText *StaticText3;
    TStaticText *licenceLine;
};
