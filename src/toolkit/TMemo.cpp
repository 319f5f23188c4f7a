#include "toolkit/TMemo.h"

#include "toolkit/TextFile.h"

#include <QScrollBar>

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TMemo::LoadFromFile(const QString &path)
{
    SetText(TextFile::read(path, Capacity, QStringLiteral("Text exceeds memo capacity")));
}

void TMemo::SetText(const QString &text)
{
    setPlainText(TextFile::unifyLineEnds(text));
    verticalScrollBar()->setValue(0);
}

QString TMemo::Text() const
{
    return toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}
