// The Pair combinations page: a first and a second card, their pictures, and the meaning
// of the ordered pair between them.
#include "app/MainForm.h"

#include "toolkit/ControlFont.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TStaticText.h"
#include "toolkit/TTabSheet.h"

void TMainForm::createPairCombinationsPage()
{
    QWidget *page = TabSheet3;
    Sel1 = place(new TComboBox(page), "Sel1", 30, 15, 170, 21);
    Sel1->SetText(QStringLiteral("Выберите первую карту"));
    Sel1->SetDropDownCount(36);
    Sel1->setAccessibleName(QStringLiteral("Первая карта"));

    Sel2 = place(new TComboBox(page), "Sel2", 530, 15, 170, 21);
    Sel2->SetText(QStringLiteral("Выберите вторую карту"));
    Sel2->SetDropDownCount(36);
    Sel2->setEnabled(false);
    Sel2->setAccessibleName(QStringLiteral("Вторая карта"));

    sel1Image = place(new TImage(page), "sel1Image", 30, 50, 170, 250);
    sel1Image->SetStretch(true);
    sel2Image = place(new TImage(page), "sel2Image", 530, 50, 170, 250);
    sel2Image->SetStretch(true);

    Label2 = place(new TLabel(page, 20, ControlColor::Red), "Label2", 264, 15, 187, 24);
    Label2->SetCaption(QStringLiteral("Значение сочетания"));

    StaticText1 = place(new TStaticText(page, 15, ControlColor::Maroon, Qt::AlignHCenter),
                        "StaticText1", 216, 48, 297, 201);
    StaticText1->setAccessibleName(QStringLiteral("Значение сочетания"));
    setTabOrder(Sel1, Sel2);
}
