// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "app/KeysOverview.h"

#include "toolkit/ControlFont.h"
#include "toolkit/TButton.h"
#include "toolkit/Zoom.h"

#include <QHBoxLayout>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace {

// Shows the program's keys in a dialog, group by group, at the zoom of the window it belongs to.
// The texts sit in one constant table; overviewHtml turns that table into markup in its own order,
// and the constructor hands the result to a text browser once, so a key is added or reworded in
// the table alone. Closing ends in done, which returns the user to the owning window.
struct Key {
    const char *keys;
    const char *action;
};

struct Group {
    const char *title;
    // The list only points to its entries. Those written inside kGroups' own initializer last as
    // long as kGroups; a list assigned later from braces would point to entries already gone.
    std::initializer_list<Key> keys;
};

// The keys as README's "Using it" and the manual page tell them.
const Group kGroups[] = {
    {"Везде",
     {
         {"Ctrl+Tab, Ctrl+PgDown", "следующая страница"},
         {"Ctrl+Shift+Tab, Ctrl+PgUp", "предыдущая страница"},
         {"Alt+1 … Alt+9, Alt+0", "страница с этим номером (Alt+0 — десятая)"},
         {"Alt+←, Alt+→", "назад и вперёд по открытым страницам"},
         {"F1", "«Знакомство с системой Ториваль»"},
         {"Ctrl+F", "поиск"},
         {"Ctrl+?, Shift+F1", "этот список клавиш"},
         {"Tab, Shift+Tab", "следующий и предыдущий элемент страницы"},
         {"Alt+↓", "открыть список"},
         {"Ctrl+A, Ctrl+C", "выделить весь текст, скопировать выделенное"},
         {"Ctrl+Shift+C", "скопировать толкование с названиями карт"},
         {"Ctrl+=, Ctrl++", "крупнее"},
         {"Ctrl+-", "мельче"},
         {"Ctrl+0", "исходный масштаб, 100 %"},
         {"Ctrl и колесо мыши", "крупнее или мельче"},
         {"Ctrl+Q", "закрыть окно"},
     }},
    {"Знакомство",
     {
         {"PgDown, PgUp", "листать текст"},
     }},
    {"Значения карт",
     {
         {"номер или название", "выбрать карту в списке"},
         {"Ctrl+Shift+C", "скопировать карту с её описанием"},
         {"Ctrl+P", "напечатать"},
     }},
    {"Парные сочетания",
     {
         {"название карты", "выбрать карту в списке"},
         {"Ctrl+Shift+C", "скопировать пару с её значением"},
         {"Ctrl+P", "напечатать"},
     }},
    {"Триады",
     {
         {"название первой карты", "выбрать сочетание в списке"},
         {"Ctrl+Shift+C", "скопировать сочетание с картами и значением"},
         {"Ctrl+P", "напечатать"},
     }},
    {"Расклад",
     {
         {"Enter в поле «Карта»", "положить карту"},
         {"Backspace в пустом поле", "убрать последнюю карту"},
         {"Ctrl+Z", "отменить последнее изменение карт; в поле с текстом — ввод"},
         {"Enter на рисунке", "открыть карту на странице «Значения карт»"},
         {"Ctrl+S", "сохранить расклад в дневник"},
         {"Ctrl+Shift+C", "скопировать толкование"},
         {"Ctrl+P", "напечатать"},
     }},
    {"Большой расклад",
     {
         {"Enter в поле «Карта»", "положить карту на следующее место, строку номеров — все"},
         {"Backspace в пустом поле", "убрать последнюю карту"},
         {"Ctrl+Z", "отменить последнее изменение карт"},
         {"←, →, ↑, ↓", "выбрать соседнее место на столе"},
         {"Enter, пробел на месте", "выбрать это место"},
         {"Ctrl+S", "сохранить расклад в дневник"},
         {"Ctrl+Shift+C", "скопировать толкование"},
         {"Ctrl+P", "напечатать"},
     }},
    {"Поиск",
     {
         {"↓ в поле «Искать»", "перейти к результатам"},
         {"Enter", "открыть результат на его странице"},
     }},
    {"Дневник",
     {
         {"↓ в поле «Найти»", "перейти к записям"},
         {"Enter", "открыть запись"},
         {"Delete", "удалить запись"},
         {"Ctrl+Z", "вернуть удалённую запись"},
         {"Ctrl+P", "напечатать запись"},
     }},
    {"Учёба",
     {
         {"1 … 4", "выбрать ответ; после «Показать ответ» — оценить, как он вспомнился"},
         {"пробел", "показать ответ"},
         {"Enter, пробел", "следующий вопрос"},
     }},
};

// The groups as headings, each over a table of its keys and what they do.
QString overviewHtml()
{
    QString html;
    for (const Group &group : kGroups) {
        // The title goes into the markup unescaped, unlike the texts of the rows, so a title has
        // to stay free of characters such as "<" and "&".
        html += QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"2\">")
                    .arg(QString::fromUtf8(group.title));
        for (const Key &key : group.keys) {
            // Both texts go in with one arg call, so a "%2" inside the first would not be taken
            // for a placeholder. Each group is a table laid out by itself; the same 40 % asks for
            // a like key column in all of them.
            html += QStringLiteral("<tr><td width=\"40%\"><b>%1</b></td><td>%2</td></tr>")
                        .arg(QString::fromUtf8(key.keys).toHtmlEscaped(),
                             QString::fromUtf8(key.action).toHtmlEscaped());
        }
        html += QStringLiteral("</table>");
    }
    return html;
}

} // namespace

// Builds and sizes the dialog but leaves showing it to the caller. The window must not be null,
// since its screen is read below.
KeysOverview::KeysOverview(QWidget *window) : QDialog(window)
{
    setObjectName(QStringLiteral("keysOverview"));
    setWindowTitle(QStringLiteral("Клавиши"));
    // The dialog deletes itself once closed, so it has to be created with new, and a plain pointer
    // to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *column = new QVBoxLayout(this);
    Zoom::setDesignLayout(column, QMargins(8, 8, 8, 8), 6);
    keysText = new QTextBrowser(this);
    keysText->setObjectName(QStringLiteral("keysText"));
    keysText->setAccessibleName(QStringLiteral("Клавиши программы"));
    keysText->setOpenLinks(false);
    keysText->setHtml(overviewHtml());
    Zoom::setDesignFont(keysText, ControlFont::font(13));
    // The stretch of 1 gives the text all the spare height; the button row keeps its own.
    column->addWidget(keysText, 1);

    auto *buttons = new QHBoxLayout;
    column->addLayout(buttons);
    buttons->addStretch(1);
    keysCloseButton = new TButton(this, QStringLiteral("Закрыть"));
    keysCloseButton->setObjectName(QStringLiteral("keysCloseButton"));
    keysCloseButton->setToolTip(QStringLiteral("Закрыть список клавиш (Esc)"));
    keysCloseButton->OnClick = [this](QObject *) { reject(); };
    Zoom::setDesignMinimumSize(keysCloseButton, QSize(96, 23));
    buttons->addWidget(keysCloseButton);

    // At the window's zoom, as large as the design, but never larger than the screen.
    const double factor = Zoom::factor(window);
    // Comes after the design margins, font and button size have been set, so all of them are in
    // place when the factor is applied.
    Zoom::apply(this, factor);
    QSize size(Zoom::scaled(factor, 560), Zoom::scaled(factor, 520));
    if (const QScreen *screen = window->screen()) {
        // Width and height are limited separately, to nine tenths of the free screen area: 1120 by
        // 1040 on a free area of 1366 by 728 becomes 1120 by 655. Multiplying comes first, as 9 /
        // 10 alone is 0 in whole numbers.
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    }
    resize(size);
    // The text has the keyboard from the start, so the arrow and page keys scroll it at once.
    keysText->setFocus(Qt::OtherFocusReason);
}

// The button and Esc arrive here through reject, and so does closing from the title bar, so the
// hand-back is written once.
void KeysOverview::done(int result)
{
    // Read before the base call, which closes the dialog and so sets off its deletion; after it,
    // only this local pointer is needed.
    QWidget *window = parentWidget();
    QDialog::done(result);
    if (window) {
        window->activateWindow();
    }
}
