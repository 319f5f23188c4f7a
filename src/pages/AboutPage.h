// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/TTabSheet.h"

class TImage;
class TPanel;
class TStaticText;

// The About page: a picture and the author's note in a framed panel. Nothing on it reacts
// to the user, and nothing on it comes from the data folder.
class AboutPage : public TTabSheet {
public:
    explicit AboutPage(QWidget *parent);

private:
    TImage *Image2;
    TPanel *Panel1;
    TStaticText *StaticText3;
};
