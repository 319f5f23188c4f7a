// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "app/ReadingDraft.h"

#include "core/Exception.h"
#include "core/ReadOnlyFile.h"
#include "core/UserFiles.h"
#include "deck/Layout.h"
#include "deck/Spread.h"
#include "journal/JournalJson.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>

#include <unistd.h>

namespace {

// Turns a journal entry into the draft's text and back, and keeps that text in a file. text() and
// parse() share one fixed order of lines, so a change to one needs the same change in the other.
// parse() walks the text with Lines, whose position moves only past a line it accepts, and a
// single bad line makes the whole result none. load() and save() put the file checks around the
// two and let no Exception out.
constexpr QStringView kHeader = u"torival draft 1";
constexpr qsizetype kMaxUidLength = 64;

// The lines of a draft's text one after another, up to the notes, which are the rest.
class Lines {
public:
    explicit Lines(const QString &text) : m_text(text) {}

    // The next line, without its LF; none at the end of the text or of an unended line.
    std::optional<QStringView> next()
    {
        const qsizetype end = m_text.indexOf(u'\n', m_at);
        if (end < 0) {
            return std::nullopt;
        }
        const QStringView line = QStringView(m_text).sliced(m_at, end - m_at);
        m_at = end + 1;
        return line;
    }
    // The value of the next line when it is "key=value".
    std::optional<QStringView> value(QStringView key)
    {
        // Peeks first, so a line with another key stays unread for the next call. The size test
        // comes before at(), which needs a character after the key: "cards=14 7" gives "14 7",
        // while "cards" alone gives none.
        const std::optional<QStringView> line = peek();
        if (!line || !line->startsWith(key) || line->size() == key.size() ||
            line->at(key.size()) != u'=') {
            return std::nullopt;
        }
        next();
        return line->sliced(key.size() + 1);
    }
    std::optional<QStringView> peek() const
    {
        Lines copy = *this;
        return copy.next();
    }
    QString rest() const { return m_text.sliced(m_at); }

private:
    // A reference, not a copy: the string must outlive this object and the views it hands out, as
    // parse()'s local text does.
    const QString &m_text;
    qsizetype m_at = 0;
};

bool isDigits(QStringView text)
{
    // The empty test is needed because all_of is true of an empty range. Only ASCII digits pass,
    // so a sign or another script's digits do not.
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool isUid(QStringView text)
{
    return !text.isEmpty() && text.size() <= kMaxUidLength &&
           std::all_of(text.begin(), text.end(), [](QChar c) {
               return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                      (c >= u'0' && c <= u'9') || c == u'-';
           });
}

QString timeText(const QDateTime &time)
{
    // Fixing the time to its own offset makes the ISO text carry that offset; a local time would
    // be written without one and read back in whatever zone the reader is in.
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

} // namespace

FilePath ReadingDraft::defaultFile()
{
    const FilePath folder = UserFiles::programFolder(UserFiles::configHome());
    // The empty path is passed on as it is: load() then finds no draft and save() does nothing.
    return folder.isEmpty() ? FilePath() : folder.plus("/draft");
}

QByteArray ReadingDraft::text(const JournalEntry &draft)
{
    QStringList cards;
    for (const int card : draft.cards) {
        cards << QString::number(card);
    }
    QString question = draft.question;
    // A line break here would end the question's line early and parse() would refuse the draft. A
    // CR LF pair becomes two spaces.
    question.replace(u'\r', u' ').replace(u'\n', u' ');
    QString text = kHeader.toString() + u'\n';
    text += QStringLiteral("layout=%1\n").arg(draft.layout);
    text += QStringLiteral("cards=%1\n").arg(cards.join(u' '));
    text += QStringLiteral("dealt=%1\n").arg(draft.dealt ? u"yes" : u"no");
    if (draft.id > 0) {
        text += QStringLiteral("entry=%1 %2 %3\n")
                    .arg(draft.id)
                    .arg(draft.uid, timeText(draft.created));
    }
    text += QStringLiteral("question=%1\n").arg(question);
    // Notes need no escaping because nothing follows them.
    text += QStringLiteral("notes:\n") + draft.notes;
    return text.toUtf8();
}

std::optional<JournalEntry> ReadingDraft::parse(QByteArrayView bytes)
{
    if (bytes.size() > kMaxBytes) {
        return std::nullopt;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError()) {
        return std::nullopt;
    }
    Lines lines(text);
    // A text without a first LF gives none here, which also differs from the header.
    if (lines.next() != kHeader) {
        return std::nullopt;
    }
    JournalEntry draft;
    const std::optional<QStringView> layoutKey = lines.value(u"layout");
    const std::optional<Layout> layout = layoutKey ? Layout::fromKey(*layoutKey) : std::nullopt;
    if (!layout) {
        return std::nullopt;
    }
    draft.layout = layout->key();
    const std::optional<QStringView> cards = lines.value(u"cards");
    if (!cards) {
        return std::nullopt;
    }
    // Laid as the page lays them: a card out of the deck, one laid twice or one too many for
    // the layout makes no spread.
    Spread spread(*layout);
    for (const QStringView card : cards->split(u' ', Qt::SkipEmptyParts)) {
        // The sizes and digits are checked before toInt(), so "14" reaches lay() as 14, while
        // "036" and "-1" stop here. An empty cards line runs no round and leaves the spread empty.
        if (card.size() > 2 || !isDigits(card) || !spread.lay(card.toInt())) {
            return std::nullopt;
        }
    }
    draft.cards = spread.cards();
    const std::optional<QStringView> dealt = lines.value(u"dealt");
    // An absent line compares unequal to both words, so it is refused too.
    if (dealt != u"yes" && dealt != u"no") {
        return std::nullopt;
    }
    draft.dealt = dealt == u"yes";
    // The one optional line: without it nothing is consumed and the id keeps its default. Once
    // present, it must be right in every part.
    if (const std::optional<QStringView> entry = lines.value(u"entry")) {
        const QList<QStringView> parts = entry->split(u' ');
        bool ok = false;
        // Fifteen digits always fit a qint64. With other than three parts ok stays false, and the
        // test below stops at it before reaching parts.at(1).
        const qint64 id = parts.size() == 3 && isDigits(parts.at(0)) && parts.at(0).size() <= 15
                              ? parts.at(0).toLongLong(&ok)
                              : 0;
        const QDateTime created =
            parts.size() == 3 ? QDateTime::fromString(parts.at(2), Qt::ISODateWithMs) : QDateTime();
        if (!ok || id <= 0 || !isUid(parts.at(1)) || !created.isValid()) {
            return std::nullopt;
        }
        draft.id = id;
        draft.uid = parts.at(1).toString();
        draft.created = created;
    }
    const std::optional<QStringView> question = lines.value(u"question");
    // The order matters: next() runs last and consumes the notes line, so rest() starts right
    // after it. An LF cannot occur in the question, since it ends the line.
    if (!question || question->contains(u'\r') ||
        question->size() > JournalJson::kMaxQuestionLength || lines.next() != u"notes:") {
        return std::nullopt;
    }
    draft.question = question->toString();
    draft.notes = lines.rest();
    // Lengths count UTF-16 units, as QString does. A draft whose question and notes are both blank
    // is none, even with cards laid.
    if (draft.notes.size() > JournalJson::kMaxNotesLength ||
        (draft.question.trimmed().isEmpty() && draft.notes.trimmed().isEmpty())) {
        return std::nullopt;
    }
    return draft;
}

std::optional<JournalEntry> ReadingDraft::load(const FilePath &file)
{
    if (file.isEmpty() || UserFiles::kindAt(file) != UserFiles::Kind::Regular) {
        return std::nullopt;
    }
    try {
        ReadOnlyFile opened(file);
        return parse(opened.readAll(kMaxBytes, QStringLiteral("Draft file too large")));
    } catch (const Exception &) {
        return std::nullopt;
    }
}

void ReadingDraft::save(const FilePath &file, const std::optional<JournalEntry> &draft)
{
    if (file.isEmpty()) {
        return;
    }
    if (!draft) {
        // Nothing left unsaved: the draft of an earlier close goes, so that it does not come
        // back. Only a file is removed, or a link in its place.
        if (UserFiles::kindAt(file) == UserFiles::Kind::Regular) {
            ::unlink(file.bytes().constData());
        }
        return;
    }
    try {
        // The folder comes first, as a file cannot be created in a missing one.
        UserFiles::makeFolderOf(file);
        UserFiles::write(file, text(*draft), 0600);
    } catch (const Exception &) {
        // The window has closed: there is no one to tell.
    }
}
