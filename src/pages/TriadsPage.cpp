// The Triads page: one of the fixed combinations, its card pictures side by side and its
// meaning below them.
#include "app/MainForm.h"

#include "toolkit/ControlFont.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TStaticText.h"
#include "toolkit/TTabSheet.h"

void TMainForm::createTriadsPage()
{
    QWidget *page = TabSheet4;
    triadasComboBox = place(new TComboBox(page), "triadasComboBox", 8, 5, 769, 21);
    triadasComboBox->SetText(QStringLiteral("Выберите сочетание:"));
    triadasComboBox->SetDropDownCount(15);
    triadasComboBox->SetItemHeight(13);
    triadasComboBox->setAccessibleName(QStringLiteral("Сочетание"));

    TImage **boxes[] = {&tr1Image, &tr2Image, &tr3Image, &tr4Image};
    const char *names[] = {"tr1Image", "tr2Image", "tr3Image", "tr4Image"};
    for (int i = 0; i < 4; ++i) {
        *boxes[i] = place(new TImage(page), names[i], 10 + 180 * i, 50, 170, 250);
        (*boxes[i])->SetStretch(true);
    }

    Label3 = place(new TLabel(page, 20, ControlColor::Red), "Label3", 10, 320, 192, 24);
    Label3->SetCaption(QStringLiteral("Значение сочетания:"));

    StaticText2 = place(new TStaticText(page, 16, ControlColor::Maroon, Qt::AlignLeft),
                        "StaticText2", 208, 312, 505, 153);
    StaticText2->setAccessibleName(QStringLiteral("Значение сочетания"));
    setTabOrder(triadasComboBox, StaticText2);
}
