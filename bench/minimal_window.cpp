// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The least a Qt window of the same kind costs to show: one tab page holding one editable
// drop-down list, at the main window's size. Start-up of the program is judged against it.
#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal_window"));
    // The program's window is 800 x 509 with its margin; the same area keeps the paint and
    // the backing store comparable.
    window.resize(800, 509);

    auto *tabs = new QTabWidget(&window);
    tabs->setGeometry(5, 5, 790, 499);
    auto *page = new QWidget;
    auto *combo = new QComboBox(page);
    combo->setEditable(true);
    combo->setGeometry(360, 15, 415, 21);
    tabs->addTab(page, QStringLiteral("Страница"));

    window.show();
    return QApplication::exec();
}
