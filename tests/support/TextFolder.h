// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/FilePath.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A throw-away folder laid out like the program's own, with a "cards" data folder that
// a test fills file by file: the texts alone, for the tests that need no pictures (DataFolder
// adds them).
class TextFolder {
public:
    // `name` becomes part of the folder's path (to try spaces and Cyrillic letters).
    explicit TextFolder(const QString &name = QStringLiteral("app"));
    // `name` as the file system's bytes, which need not be UTF-8; a "/" in it nests folders.
    explicit TextFolder(const QByteArray &name);
    ~TextFolder();
    TextFolder(const TextFolder &) = delete;
    TextFolder &operator=(const TextFolder &) = delete;

    // The folder that holds "cards", with its trailing "/". As text it is exact only for a
    // name in UTF-8; its bytes are exact for any.
    QString path() const;
    QString file(const QString &relative) const { return path() + relative; }
    FilePath location() const { return FilePath::fromBytes(m_path); }
    // The temporary folder the name stands in.
    QString parent() const { return m_dir.path(); }

    void write(const QString &relative, const QByteArray &bytes) const;
    // Writes UTF-8 source text as Windows-1251.
    void writeText(const QString &relative, const QString &text) const;
    void remove(const QString &relative) const;

    // info.txt, list.txt, and for every card a description.
    void fillTexts() const;

    static QByteArray to1251(const QString &text);
    static QString cardListText();
    static QString descriptionText(int n);

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
};
