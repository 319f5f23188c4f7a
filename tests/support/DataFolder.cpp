// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "support/DataFolder.h"

#include "support/GifWriter.h"

#include "deck/CardNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringEncoder>

DataFolder::DataFolder(const QString &name)
{
    m_path = m_dir.path() + u'/' + name + u'/';
    QDir().mkpath(m_path + QStringLiteral("cards/img"));
    QDir().mkpath(m_path + QStringLiteral("cards/des"));
}

void DataFolder::write(const QString &relative, const QByteArray &bytes) const
{
    const QString target = file(relative);
    QDir().mkpath(QFileInfo(target).path());
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(target));
    }
}

void DataFolder::writeText(const QString &relative, const QString &text) const
{
    write(relative, to1251(text));
}

void DataFolder::remove(const QString &relative) const
{
    QFile::remove(file(relative));
}

QByteArray DataFolder::to1251(const QString &text)
{
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

int DataFolder::cardIn(const QImage &picture)
{
    if (picture.isNull()) {
        return 0;
    }
    for (int n = 1; n <= kCardCount; ++n) {
        if (picture.pixel(0, 0) == GifWriter::cardColour(n).rgb()) {
            return n;
        }
    }
    return -1;
}

QString DataFolder::cardListText()
{
    QString text;
    for (int n = 1; n <= kCardCount; ++n) {
        text += cardName(n) + QStringLiteral("\r\n");
    }
    return text;
}

QString DataFolder::descriptionText(int n)
{
    return QStringLiteral("Карта %1: %2\r\n\r\nОписание карты.\r\n").arg(n).arg(cardName(n));
}

void DataFolder::fillComplete() const
{
    writeText(QStringLiteral("cards/info.txt"), QStringLiteral("Знакомство\r\nс колодой\r\n"));
    writeText(QStringLiteral("cards/list.txt"), cardListText());
    for (int n = 1; n <= kCardCount; ++n) {
        write(QStringLiteral("cards/img/%1.gif").arg(n),
              GifWriter::solid(33, 43, GifWriter::cardColour(n)));
        writeText(QStringLiteral("cards/des/%1.txt").arg(n), descriptionText(n));
    }
}
