// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "app/CommandLine.h"
#include "app/Desktop.h"
#include "app/ErrorDisplay.h"
#include "app/MainForm.h"
#include "app/ReadingDraft.h"
#include "app/Settings.h"
#include "toolkit/TApplication.h"

#include <QApplication>

#include <cstdio>

namespace {

void write(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

} // namespace

int main(int argc, char *argv[])
{
    // Answered before Qt is started, so that it works without a display too. Qt's own
    // options are left in place for QApplication to take.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const CommandLine::Answer answer = CommandLine::answer(arguments);
    if (!answer.openWindow) {
        write(stdout, answer.out);
        write(stderr, answer.err);
        return answer.exitCode;
    }

    QApplication application(argc, argv);
    Desktop::prepare(answer.styleGiven);
    TApplication::SetErrorDisplay(showErrorBox);
    {
        // Read before the window is made, written once it has closed: whatever lies at the
        // paths, a FIFO or a device included, neither waits (see Settings, ReadingDraft).
        const FilePath settings = Settings::defaultFile();
        const FilePath draft = ReadingDraft::defaultFile();
        TMainForm MainForm;
        MainForm.RestoreSettings(Settings::load(settings));
        MainForm.RestoreDraft(ReadingDraft::load(draft));
        MainForm.Show();
        QApplication::exec();
        // Closing the window is the one moment the program writes its own files: the settings,
        // and the question and notes not saved in the journal.
        MainForm.CurrentSettings().save(settings);
        ReadingDraft::save(draft, MainForm.CurrentDraft());
    }
    return 0;
}
