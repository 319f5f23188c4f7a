// The About page: a picture and the author's note in a framed panel. Nothing on it
// reacts to the user.
#include "app/MainForm.h"

#include "toolkit/ControlFont.h"
#include "toolkit/TImage.h"
#include "toolkit/TPanel.h"
#include "toolkit/TStaticText.h"
#include "toolkit/TTabSheet.h"

void TMainForm::createAboutPage()
{
    QWidget *page = TabSheet5;
    Image2 = place(new TImage(page), "Image2", 0, 0, 297, 468);
    Image2->SetStretch(true);

    Panel1 = place(new TPanel(page, 5), "Panel1", 304, 0, 478, 468);
    StaticText3 = place(new TStaticText(Panel1->Client(), 16, ControlColor::Maroon, Qt::AlignLeft),
                        "StaticText3", 8, 8, 462, 281);
}
