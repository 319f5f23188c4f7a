#include "app/ErrorDisplay.h"

#include "toolkit/TApplication.h"

#include <QMessageBox>

void showErrorBox(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, TApplication::Title(), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
