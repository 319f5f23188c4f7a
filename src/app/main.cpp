#include "app/ErrorDisplay.h"
#include "app/MainForm.h"
#include "deck/AppFolder.h"
#include "toolkit/TApplication.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("torival"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/torival/icon.png")));
    TApplication::SetTitle(QStringLiteral("Справочник по картам Ториваль"));
    TApplication::SetErrorDisplay(showErrorBox);
    {
        TMainForm MainForm;
        MainForm.Show();
        QApplication::exec();
    }
    AppFolder::Clear();
    return 0;
}
