// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// Every text we wrote speaks with one voice: the pair and triad meanings, the card
// descriptions, the introduction and the About note. The given texts keep their own spelling
// and are left out.
#include "support/Controls.h"
#include "support/DataFolder.h"
#include "support/ErrorRecorder.h"
#include "support/GivenTexts.h"

#include "app/MainForm.h"
#include "tables/PairMeanings.h"
#include "tables/TriadTable.h"
#include "toolkit/TStaticText.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringDecoder>
#include <QtTest>

namespace {

const QString kCards = QStringLiteral(TORIVAL_CARDS_DIR "/");

struct Text {
    QString where;
    QString text;
};

QString readData(const QString &relative)
{
    QFile file(kCards + relative);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(file.fileName()));
    }
    return QStringDecoder("windows-1251")(file.readAll());
}

QList<Text> ourTexts()
{
    QList<Text> texts;
    for (int r = 1; r <= 36; ++r) {
        for (int c = 1; c <= 36; ++c) {
            const auto answer = PairMeanings::lookup(r, c);
            if (r != c && answer.outcome == PairMeanings::Outcome::Text &&
                !GivenTexts::pairCells().contains({r, c})) {
                texts.append({QStringLiteral("pair %1+%2").arg(r).arg(c), answer.text});
            }
        }
    }
    for (int p = 0; p < TriadTable::kRowCount; ++p) {
        if (!GivenTexts::triadRows().contains(p)) {
            texts.append({QStringLiteral("triad %1").arg(p), TriadTable::row(p)->meaning});
        }
    }
    for (int n = 1; n <= 36; ++n) {
        texts.append(
            {QStringLiteral("des/%1.txt").arg(n), readData(QStringLiteral("des/%1.txt").arg(n))});
    }
    texts.append({QStringLiteral("info.txt"), readData(QStringLiteral("info.txt"))});

    DataFolder folder;
    folder.fillComplete();
    ErrorRecorder errors;
    TMainForm form([&] { return folder.path(); });
    const Controls ui(form);
    texts.append({QStringLiteral("the About note"),
                  form.findChild<TStaticText *>(QStringLiteral("StaticText3"))->Text()});
    return texts;
}

// Card 13 is named «Ребенок» in the list; the name and its cases keep that spelling.
bool isCardThirteen(const QString &word)
{
    return word.startsWith(QStringLiteral("Ребен"));
}

} // namespace

class TextsTest : public QObject {
    Q_OBJECT

private slots:
    void yoWhereverTheWordHasIt();
};

void TextsTest::yoWhereverTheWordHasIt()
{
    // Words that «ё» tells apart: «все» (all) and «всё» (everything), «всем» and «во всём»,
    // «чем» and «о чём», «звезды» (of a star) and «звёзды» (stars), «счета» (bills) and
    // «счёта» (of a count), «о жилье» and «жильё».
    const QSet<QString> twoWords{QStringLiteral("все"),   QStringLiteral("всем"),
                                 QStringLiteral("чем"),   QStringLiteral("звезды"),
                                 QStringLiteral("счета"), QStringLiteral("жилье")};
    // For each word read with «е» for «ё»: its spellings, and where each first stands.
    QMap<QString, QMap<QString, QString>> spellings;
    for (const Text &text : ourTexts()) {
        QString word;
        const auto take = [&] {
            if (!word.isEmpty() && !isCardThirteen(word)) {
                const QString lower = word.toLower();
                QString plain = lower;
                plain.replace(u'ё', u'е');
                if (!spellings[plain].contains(lower)) {
                    spellings[plain][lower] = text.where;
                }
            }
            word.clear();
        };
        for (const QChar c : text.text) {
            if (c.isLetter()) {
                word += c;
            } else {
                take();
            }
        }
        take();
    }
    QStringList both;
    for (auto it = spellings.cbegin(); it != spellings.cend(); ++it) {
        if (it.value().size() > 1 && !twoWords.contains(it.key())) {
            QStringList where;
            for (auto w = it.value().cbegin(); w != it.value().cend(); ++w) {
                where << QStringLiteral("%1 (%2)").arg(w.key(), w.value());
            }
            both << where.join(QStringLiteral(", "));
        }
    }
    // The list can be long: each word on a line of its own, not cut to the failure's length.
    for (const QString &entry : both) {
        qInfo().noquote() << entry;
    }
    QVERIFY2(
        both.isEmpty(),
        qPrintable(QStringLiteral("%1 words spelled both ways, listed above").arg(both.size())));
}

QTEST_MAIN(TextsTest)
#include "tst_texts.moc"
