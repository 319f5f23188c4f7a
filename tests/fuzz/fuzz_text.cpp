// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// A text file of the data folder as the program takes it: the bytes are read whole as
// Windows-1251, split into lines as the lists take them, loaded into a memo of the card page's
// size and painted, and loaded into a list whose drop-down is opened.
//
// What must hold: the text holds no NUL (a NUL ends it); no entry holds a line-end character;
// the entries, joined by line feeds, give back the text as a memo shows it (every line end
// one LF), but for a last line end, which adds no entry; a text is refused exactly when it is
// beyond the capacity, and the control then keeps what it had; and the memo's load and paint
// takes at most half of the half second a pick may cost (the card page shows a picture too),
// the list's load at most a fourth. (Opening the list, which measures every entry, is timed at
// the bounds by the dearest-folder benchmark: here it would cost each input a window.)
#include "FuzzApplication.h"
#include "FuzzCheck.h"

#include "core/Exception.h"
#include "core/TextFile.h"
#include "toolkit/TApplication.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TMemo.h"

#include <QTemporaryDir>

#include <cstdint>

namespace {

QString g_path;
QString g_error;
TMemo *g_memo = nullptr;
TComboBox *g_list = nullptr;
const QString kBefore = QStringLiteral("прежний текст");

bool within(const TextCapacity &capacity, const QByteArray &bytes)
{
    return bytes.size() <= capacity.Bytes() && capacity.admits(TextFile::decode(bytes));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startFuzzApplication(&g_error);
    static QTemporaryDir folder;
    g_path = folder.filePath(QStringLiteral("list.txt"));
    auto *window = new QWidget;
    window->resize(800, 520);
    g_memo = new TMemo(window);
    g_memo->setGeometry(361, 40, 415, 425);
    g_list = new TComboBox(window);
    g_list->setGeometry(39, 47, 170, 21);
    window->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    writeInputFile(g_path, data, size);
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));

    QString text;
    try {
        text = TextFile::read(g_path, TextFile::kListCapacity,
                              QStringLiteral("Text exceeds list capacity"));
        FUZZ_CHECK(within(TextFile::kListCapacity, bytes));
    } catch (const Exception &) {
        FUZZ_CHECK(!within(TextFile::kListCapacity, bytes));
    }
    FUZZ_CHECK(!text.contains(QChar(u'\0')));
    const QStringList entries = TextFile::splitLines(text);
    for (const QString &entry : entries) {
        FUZZ_CHECK(!entry.contains(u'\r') && !entry.contains(u'\n'));
    }
    QString unified = TextFile::unifyLineEnds(text);
    if (unified.endsWith(u'\n')) {
        unified.chop(1);
    }
    FUZZ_CHECK(entries.join(u'\n') == unified);

    const auto intoMemo = [] {
        g_memo->SetText(kBefore);
        g_error.clear();
        TApplication::Dispatch([] { g_memo->LoadFromFile(g_path); });
        g_memo->repaint();
    };
    FUZZ_CHECK_COST(250, intoMemo);
    FUZZ_CHECK(g_error.isEmpty() == within(TextFile::kMemoCapacity, bytes));
    if (!g_error.isEmpty()) {
        FUZZ_CHECK(g_memo->Text() == kBefore);
    }

    const auto intoList = [] {
        g_list->SetItems({kBefore});
        g_error.clear();
        TApplication::Dispatch([] { g_list->LoadItemsFromFile(g_path); });
    };
    FUZZ_CHECK_COST(125, intoList);
    FUZZ_CHECK(g_error.isEmpty() == within(TextFile::kListCapacity, bytes));
    if (!g_error.isEmpty()) {
        FUZZ_CHECK(g_list->Items() == QStringList{kBefore});
    }
    return 0;
}
