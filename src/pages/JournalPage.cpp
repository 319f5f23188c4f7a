// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "pages/JournalPage.h"

#include "core/Exception.h"
#include "core/ReadOnlyFile.h"
#include "core/TextFile.h"
#include "core/UserFiles.h"
#include "deck/CardNames.h"
#include "deck/DataPaths.h"
#include "deck/Layout.h"
#include "journal/DayCard.h"
#include "journal/Journal.h"
#include "journal/JournalDatabase.h"
#include "journal/JournalJson.h"
#include "reading/SpreadReading.h"
#include "toolkit/ControlFont.h"
#include "toolkit/TApplication.h"
#include "toolkit/TBarChart.h"
#include "toolkit/TButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TListBox.h"
#include "toolkit/TStaticText.h"
#include "toolkit/Zoom.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <array>
#include <limits>

namespace {

// As the search field: more than a query's words, less than makes typing dear.
constexpr int kFieldLength = 1000;
constexpr int kNoteLength = 2000;
// Of an entry's notes, the list shows the start; a reader hears as much.
constexpr int kNotesShown = 300;
// The cards an entry names in the list; a longer spread goes on with «…».
constexpr int kCardsShown = 4;

// The chart's periods, in the order of its list.
enum Period { WholeJournal, ThisMonth, ThisYear };

QString oneLine(QString text)
{
    for (QChar &c : text) {
        if (c == u'\n' || c == u'\r' || c == u'\t') {
            c = u' ';
        }
    }
    return text;
}

QString layoutName(const JournalEntry &entry)
{
    if (entry.kind == JournalEntry::Kind::DayCard) {
        return QStringLiteral("Карта дня");
    }
    // A journal holds a few layouts over and over; each is made once, for its name.
    static QHash<QString, QString> names;
    auto known = names.constFind(entry.layout);
    if (known == names.cend()) {
        const std::optional<Layout> layout = Layout::fromKey(entry.layout);
        known = names.insert(entry.layout, layout ? layout->name() : entry.layout);
    }
    return *known;
}

// «4 января 2027».
QString longDate(const QDate &day)
{
    static const QLocale russian(QLocale::Russian, QLocale::Russia);
    return russian.toString(day, QStringLiteral("d MMMM yyyy"));
}

// «4 января 2027, Линия из 3 карт»: when and what, the entry's title in the list.
QString entryTitle(const JournalEntry &entry)
{
    return QStringLiteral("%1, %2").arg(longDate(entry.created.date()), layoutName(entry));
}

QString cardsOf(const JournalEntry &entry)
{
    QStringList names;
    for (const int card : entry.cards) {
        if (names.size() == kCardsShown) {
            names << QStringLiteral("…");
            break;
        }
        if (isCardNumber(card)) {
            names << cardName(card);
        }
    }
    return names.join(QStringLiteral(", "));
}

QString notesStart(const QString &notes)
{
    const QString line = oneLine(notes).trimmed();
    return line.size() > kNotesShown ? line.left(kNotesShown).trimmed() + u'…' : line;
}

// The question, the cards and the start of the notes; or, for an entry found by words of its
// question or notes, the passage that holds them and the cards.
QString entryText(const JournalEntry &entry, const QString &passage)
{
    QStringList parts;
    if (!passage.isEmpty()) {
        parts << oneLine(passage);
    } else if (!entry.question.trimmed().isEmpty()) {
        parts << oneLine(entry.question).trimmed();
    }
    if (const QString cards = cardsOf(entry); !cards.isEmpty()) {
        parts << cards;
    }
    if (passage.isEmpty() && !entry.notes.trimmed().isEmpty()) {
        parts << notesStart(entry.notes);
    }
    return parts.join(QStringLiteral(" — "));
}

// Shows a new caption; the label tells assistive technology of a new text, once. A line with
// nothing to say is hidden, keeping its room, so that a reader meets no empty text.
void announce(TLabel *label, const QString &caption)
{
    if (label->Caption() != caption) {
        label->SetCaption(caption);
    }
    label->setVisible(!caption.isEmpty());
}

void keepRoomWhenHidden(QWidget *control, QSizePolicy::Policy horizontal)
{
    QSizePolicy policy(horizontal, QSizePolicy::Fixed);
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
}

void announce(TStaticText *text, const QString &caption)
{
    if (text->Text() != caption) {
        text->SetText(caption);
    }
}

QString fileName(const FilePath &path)
{
    return QFileInfo(path.readable()).fileName();
}

// A file's name as the line under the buttons shows it: a long one with its middle left out,
// so that the line says the whole of what it says within the column.
QString shortName(const QString &name)
{
    constexpr qsizetype kLongest = 40;
    if (name.size() <= kLongest) {
        return name;
    }
    return name.left(kLongest / 2 - 1) + u'…' + name.right(kLongest / 2);
}

} // namespace

JournalPage::JournalPage(QWidget *parent, const DataPaths &paths, JournalDatabase &database,
                         Journal &journal)
    : TTabSheet(parent), m_paths(paths), m_database(database), m_journal(journal)
{
    // Two columns: the journal itself, its list under the filter and its buttons under the
    // list; beside it the card of the day above the chart of the cards that come most often.
    auto *columns = new QHBoxLayout;
    setDesignLayout(columns, QMargins(8, 5, 6, 6), 14);
    auto *left = new QVBoxLayout;
    columns->addLayout(left, 1);
    Zoom::setDesignLayout(left, QMargins(), 6);
    auto *right = new QVBoxLayout;
    columns->addLayout(right, 0);
    Zoom::setDesignLayout(right, QMargins(), 6);

    auto *filterRow = new QHBoxLayout;
    left->addLayout(filterRow);
    Zoom::setDesignLayout(filterRow, QMargins(), 6);
    journalFilterLabel = new TLabel(this, 16, ControlColor::Red);
    journalFilterLabel->setObjectName(QStringLiteral("journalFilterLabel"));
    journalFilterLabel->SetCaption(QStringLiteral("Найти:"));
    filterRow->addWidget(journalFilterLabel, 0, Qt::AlignBottom);
    journalFilter = new TEdit(this);
    journalFilter->setObjectName(QStringLiteral("journalFilter"));
    journalFilter->setAccessibleName(QStringLiteral("Найти в дневнике"));
    journalFilter->setPlaceholderText(QStringLiteral("слово из вопроса, заметок или карта"));
    journalFilter->setMaxLength(kFieldLength);
    journalFilter->OnChange = [this](QObject *sender) { journalFilterChange(sender); };
    journalFilter->OnKeyDown = [this](QObject *sender, int &key) {
        journalFilterKeyDown(sender, key);
    };
    journalFilterLabel->setBuddy(journalFilter);
    Zoom::setDesignMinimumSize(journalFilter, QSize(220, 21));
    filterRow->addWidget(journalFilter, 1, Qt::AlignBottom);
    Zoom::addDesignSpacing(filterRow, 4);
    journalCount = new TLabel(this, 14, ControlColor::Maroon);
    journalCount->setObjectName(QStringLiteral("journalCount"));
    journalCount->SetAutoSize(false);
    keepRoomWhenHidden(journalCount, QSizePolicy::Preferred);
    journalCount->hide();
    Zoom::setDesignMinimumSize(journalCount, QSize(120, 0));
    filterRow->addWidget(journalCount, 0, Qt::AlignBottom);

    // What the page has to say of the journal: that it is empty yet, or what is wrong with it.
    journalMessage = new TStaticText(this, 14, ControlColor::Maroon, Qt::AlignLeft);
    journalMessage->setObjectName(QStringLiteral("journalMessage"));
    journalMessage->setAccessibleDescription(QStringLiteral("О дневнике"));
    left->addWidget(journalMessage);
    journalMessage->hide();
    moveAsideButton = new TButton(this, QStringLiteral("Отложить файл и начать новый дневник"));
    moveAsideButton->setObjectName(QStringLiteral("moveAsideButton"));
    moveAsideButton->OnClick = [this](QObject *sender) { moveAsideButtonClick(sender); };
    moveAsideButton->setToolTip(
        QStringLiteral("Оставить этот файл под другим именем и начать новый дневник"));
    left->addWidget(moveAsideButton, 0, Qt::AlignLeft);
    moveAsideButton->hide();

    journalList = new TListBox(this);
    journalList->setObjectName(QStringLiteral("journalList"));
    journalList->setAccessibleName(QStringLiteral("Записи дневника"));
    journalList->OnKeyDown = [this](QObject *sender, int &key) { journalListKeyDown(sender, key); };
    journalList->OnDblClick = [this](QObject *sender) { journalListDblClick(sender); };
    journalList->OnChange = [this](QObject *) { showState(); };
    left->addWidget(journalList, 1);

    const auto button = [this](const QString &caption, const char *name,
                               void (JournalPage::*handler)(QObject *)) {
        auto *made = new TButton(this, caption);
        made->setObjectName(QString::fromLatin1(name));
        made->OnClick = [this, handler](QObject *sender) { (this->*handler)(sender); };
        Zoom::setDesignMinimumSize(made, QSize(96, 23));
        return made;
    };
    auto *entryButtons = new QHBoxLayout;
    left->addLayout(entryButtons);
    Zoom::setDesignLayout(entryButtons, QMargins(), 6);
    openEntryButton =
        button(QStringLiteral("Открыть"), "openEntryButton", &JournalPage::openEntryButtonClick);
    deleteEntryButton = button(QStringLiteral("Удалить"), "deleteEntryButton",
                               &JournalPage::deleteEntryButtonClick);
    undoDeleteButton =
        button(QStringLiteral("Вернуть"), "undoDeleteButton", &JournalPage::undoDeleteButtonClick);
    openEntryButton->setToolTip(QStringLiteral("Открыть расклад записи на его странице (Enter)"));
    entryButtons->addWidget(openEntryButton);
    deleteEntryButton->setToolTip(QStringLiteral("Удалить запись (Delete)"));
    entryButtons->addWidget(deleteEntryButton);
    undoDeleteButton->setToolTip(QStringLiteral("Вернуть удалённую запись (Ctrl+Z)"));
    entryButtons->addWidget(undoDeleteButton);
    entryButtons->addStretch(1);
    auto *fileButtons = new QHBoxLayout;
    left->addLayout(fileButtons);
    Zoom::setDesignLayout(fileButtons, QMargins(), 6);
    journalExportButton = button(QStringLiteral("Сохранить копию…"), "journalExportButton",
                                 &JournalPage::journalExportButtonClick);
    journalImportButton = button(QStringLiteral("Добавить из файла…"), "journalImportButton",
                                 &JournalPage::journalImportButtonClick);
    // Their captions with the room around them that the spread page's buttons have.
    Zoom::setDesignMinimumSize(journalExportButton, QSize(136, 23));
    Zoom::setDesignMinimumSize(journalImportButton, QSize(146, 23));
    journalExportButton->setToolTip(QStringLiteral("Сохранить копию всего дневника в файл JSON"));
    fileButtons->addWidget(journalExportButton);
    journalImportButton->setToolTip(QStringLiteral("Добавить в дневник записи из файла JSON"));
    fileButtons->addWidget(journalImportButton);
    fileButtons->addStretch(1);

    // What was last done: deleted, put back, copied, added, set aside. Hidden, it keeps its room,
    // so that the list does not move.
    journalState = new TLabel(this, 14, ControlColor::Maroon);
    journalState->setObjectName(QStringLiteral("journalState"));
    journalState->SetAutoSize(false);
    keepRoomWhenHidden(journalState, QSizePolicy::Ignored);
    left->addWidget(journalState);
    journalState->hide();

    dayCaption = new TLabel(this, 16, ControlColor::Red);
    dayCaption->setObjectName(QStringLiteral("dayCaption"));
    dayCaption->SetCaption(QStringLiteral("Карта дня"));
    right->addWidget(dayCaption);
    auto *dayRow = new QHBoxLayout;
    right->addLayout(dayRow);
    Zoom::setDesignLayout(dayRow, QMargins(), 8);
    dayImage = new TImage(this);
    dayImage->setObjectName(QStringLiteral("dayImage"));
    dayImage->SetStretch(true);
    dayImage->SetEmptyFrame(true);
    dayImage->SetClickable(true);
    dayImage->OnClick = [this](QObject *sender) { dayImageClick(sender); };
    // The spread's pictures in a layout of rows have the same size.
    Zoom::setDesignFixedSize(dayImage, QSize(72, 94));
    dayRow->addWidget(dayImage, 0, Qt::AlignTop);
    auto *dayText = new QVBoxLayout;
    dayRow->addLayout(dayText, 1);
    Zoom::setDesignLayout(dayText, QMargins(), 2);
    dayName = new TLabel(this, 16, ControlColor::Maroon);
    dayName->setObjectName(QStringLiteral("dayName"));
    dayName->SetAutoSize(false);
    dayName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    dayText->addWidget(dayName);
    dayWords = new TStaticText(this, 13, ControlColor::WindowText, Qt::AlignLeft);
    dayWords->setObjectName(QStringLiteral("dayWords"));
    dayWords->setAccessibleDescription(QStringLiteral("Ключевые слова карты дня"));
    dayWords->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    Zoom::setDesignMinimumSize(dayWords, QSize(200, 0));
    dayText->addWidget(dayWords, 1);
    auto *noteRow = new QHBoxLayout;
    right->addLayout(noteRow);
    Zoom::setDesignLayout(noteRow, QMargins(), 6);
    dayNotes = new TEdit(this);
    dayNotes->setObjectName(QStringLiteral("dayNotes"));
    dayNotes->setAccessibleName(QStringLiteral("Заметка к карте дня"));
    dayNotes->setPlaceholderText(QStringLiteral("заметка к карте дня"));
    dayNotes->setMaxLength(kNoteLength);
    Zoom::setDesignMinimumSize(dayNotes, QSize(160, 21));
    noteRow->addWidget(dayNotes, 1);
    dayCardButton = new TButton(this, QStringLiteral("В дневник"));
    dayCardButton->setObjectName(QStringLiteral("dayCardButton"));
    dayCardButton->setAccessibleDescription(QStringLiteral("Сохранить карту дня в дневнике"));
    dayCardButton->OnClick = [this](QObject *sender) { dayCardButtonClick(sender); };
    Zoom::setDesignMinimumSize(dayCardButton, QSize(90, 23));
    dayCardButton->setToolTip(QStringLiteral("Сохранить карту дня с заметкой в дневник"));
    noteRow->addWidget(dayCardButton);
    Zoom::addDesignSpacing(right, 10);

    chartCaption = new TLabel(this, 16, ControlColor::Red);
    chartCaption->setObjectName(QStringLiteral("chartCaption"));
    chartCaption->SetCaption(QStringLiteral("Карты, которые приходят чаще"));
    right->addWidget(chartCaption);
    chartPeriod = new TComboBox(this);
    chartPeriod->setObjectName(QStringLiteral("chartPeriod"));
    chartPeriod->SetItems(
        {QStringLiteral("Весь дневник"), QStringLiteral("Этот месяц"), QStringLiteral("Этот год")});
    chartPeriod->SetItemIndex(WholeJournal);
    chartPeriod->SetDropDownCount(3);
    chartPeriod->SetItemHeight(13);
    chartPeriod->SetCaption(QStringLiteral("За какое время считать карты"));
    chartPeriod->OnClick = [this](QObject *sender) { chartPeriodClick(sender); };
    Zoom::setDesignMinimumSize(chartPeriod, QSize(166, 21));
    right->addWidget(chartPeriod, 0, Qt::AlignLeft);
    cardChart = new TBarChart(this);
    cardChart->setObjectName(QStringLiteral("cardChart"));
    cardChart->setAccessibleName(QStringLiteral("Сколько раз приходила каждая карта"));
    cardChart->SetColumnTitles(QStringLiteral("Карта"), QStringLiteral("Раз"));
    cardChart->SetMoreText(QStringLiteral("Ещё карт: %1"));
    // The widest card's name beside a bar long enough to compare.
    Zoom::setDesignMinimumSize(cardChart, QSize(290, 120));
    right->addWidget(cardChart, 1);

    QWidget *order[] = {
        journalFilter,       journalMessage,    moveAsideButton,  journalList,
        openEntryButton,     deleteEntryButton, undoDeleteButton, journalExportButton,
        journalImportButton, dayImage,          dayWords,         dayNotes,
        dayCardButton,       chartPeriod,       cardChart};
    for (size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    // Ctrl+Z puts the last entry deleted back; in a field it undoes the typing, as ever.
    auto *undo = new QShortcut(QKeySequence::Undo, this);
    undo->setContext(Qt::WidgetWithChildrenShortcut);
    connect(undo, &QShortcut::activated, this,
            [this] { TApplication::Dispatch([this] { undoDelete(); }); });

    AskExportPath = [this](const QString &suggested) {
        QFileDialog dialog(window());
        ConfigureExportDialog(dialog, suggested);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    AskImportPath = [this] {
        QFileDialog dialog(window());
        ConfigureImportDialog(dialog);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    AskConsent = [this](const QString &question) {
        QMessageBox box(QMessageBox::Question, TApplication::Title(), question,
                        QMessageBox::NoButton, window());
        box.setObjectName(QStringLiteral("journalConsentBox"));
        QPushButton *yes = box.addButton(QStringLiteral("Отложить"), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
        box.exec();
        return box.clickedButton() == yes;
    };
    CurrentTime = [] { return QDateTime::currentDateTime(); };

    showState();
}

void JournalPage::ConfigureExportDialog(QFileDialog &dialog, const QString &suggested)
{
    dialog.setObjectName(QStringLiteral("journalExportDialog"));
    dialog.setWindowTitle(QStringLiteral("Сохранить копию дневника"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // As the spread page's PDF dialog: Qt's own adds the suffix before it asks about replacing.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QStringLiteral("Копия дневника (*.json)"));
    dialog.setDefaultSuffix(QStringLiteral("json"));
    const QFileInfo offered(suggested);
    dialog.setDirectory(offered.absolutePath());
    dialog.selectFile(offered.fileName());
}

void JournalPage::ConfigureImportDialog(QFileDialog &dialog)
{
    dialog.setObjectName(QStringLiteral("journalImportDialog"));
    dialog.setWindowTitle(QStringLiteral("Добавить записи из копии дневника"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(
        {QStringLiteral("Копия дневника (*.json)"), QStringLiteral("Все файлы (*)")});
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    dialog.setDirectory(folder);
}

void JournalPage::SetDaySeed(quint64 seed)
{
    if (seed == m_seed) {
        return;
    }
    m_seed = seed;
    // Drawn again with the seed given.
    m_dayCard = 0;
    if (isVisible()) {
        TApplication::Dispatch([this] { showDayCard(); });
    }
}

QDateTime JournalPage::now() const
{
    return CurrentTime ? CurrentTime() : QDateTime::currentDateTime();
}

void JournalPage::showEvent(QShowEvent *event)
{
    TTabSheet::showEvent(event);
    // Brought to the front, not merely uncovered with the whole window.
    if (!event->spontaneous()) {
        if (m_pastDay) {
            m_pastDay.reset();
            m_dayCard = 0;
        }
        TApplication::Dispatch([this] { refresh(); });
    }
}

void JournalPage::refresh()
{
    // A journal read whole, and not written since, by this copy of the program or another, is
    // shown as it was read: only what depends on the day is brought up to date.
    if (m_readError.isEmpty() && m_read && *m_read == m_journal.version()) {
        showChart();
        showState();
        showDayCard();
        return;
    }
    reload();
}

void JournalPage::reload()
{
    const std::optional<JournalEntry> current = currentEntry();
    const int row = journalList->ItemIndex();
    m_readError.clear();
    try {
        // Before the read, so that a write made while it reads is not taken as read.
        m_read = m_journal.version();
        m_entries = m_journal.entries();
        m_hasReviews = m_journal.hasReviews();
    } catch (const Exception &e) {
        m_entries.clear();
        m_hasReviews = false;
        m_read.reset();
        m_readError = e.message();
    }
    m_filter = JournalFilter(m_entries);
    showEntries();
    selectEntry(current ? current->id : 0, row);
    showChart();
    showState();
    showDayCard();
    // Indexed once the page is shown and painted, before the reader can type: a journal of
    // years takes a frame or two to index.
    QTimer::singleShot(0, this, [this] { m_filter.prepare(); });
}

void JournalPage::showEntries()
{
    const QString query = journalFilter->Text();
    m_found = m_filter.match(query);
    journalList->setUpdatesEnabled(false);
    // The list asks for the entries it shows; it keeps its own copies of what it reads them
    // from, so that a journal read again meanwhile cannot put an entry in the wrong row.
    journalList->SetEntries(m_found.size(), [entries = m_entries, hits = m_found](int row) {
        const JournalFilter::Found hit = hits.found(row);
        const JournalEntry &entry = entries.at(hit.position);
        TListBox::Entry shown{entryTitle(entry), entryText(entry, hit.passage), {}};
        for (const SearchSpan &mark : hit.marks) {
            shown.marks.append({mark.start, mark.length});
        }
        return shown;
    });
    journalList->SetItemIndex(journalList->FirstItem());
    journalList->setUpdatesEnabled(true);

    QString count;
    if (query.trimmed().isEmpty()) {
        count =
            m_entries.isEmpty() ? QString() : QStringLiteral("Записей: %1").arg(m_entries.size());
    } else {
        count = m_found.size() == 0 ? QStringLiteral("Ничего не найдено")
                                    : QStringLiteral("Найдено: %1").arg(m_found.size());
    }
    announce(journalCount, count);
    showState();
}

void JournalPage::selectEntry(qint64 id, int fallbackRow)
{
    for (int row = 0; row < m_found.size(); ++row) {
        if (m_entries.at(m_found.position(row)).id == id) {
            journalList->SetItemIndex(row);
            return;
        }
    }
    if (fallbackRow >= 0 && m_found.size() > 0) {
        journalList->SetItemIndex(std::min(fallbackRow, m_found.size() - 1));
    }
}

void JournalPage::showChart()
{
    const QDateTime at = now();
    QDateTime from;
    QString empty = QStringLiteral("В дневнике пока нет ни одной карты.");
    switch (chartPeriod->ItemIndex()) {
    case ThisMonth:
        from = QDateTime(QDate(at.date().year(), at.date().month(), 1), QTime(0, 0));
        empty = QStringLiteral("В этом месяце карт в дневнике ещё нет.");
        break;
    case ThisYear:
        from = QDateTime(QDate(at.date().year(), 1, 1), QTime(0, 0));
        empty = QStringLiteral("В этом году карт в дневнике ещё нет.");
        break;
    default:
        break;
    }
    // Counted in the entries read, as Journal::cardCounts would count them in the file, without
    // reading it again.
    std::array<int, kCardCount> counts{};
    const qint64 start =
        from.isValid() ? from.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    for (const JournalEntry &entry : std::as_const(m_entries)) {
        if (entry.created.toMSecsSinceEpoch() < start) {
            continue;
        }
        for (const int card : entry.cards) {
            if (isCardNumber(card)) {
                ++counts[size_t(card - 1)];
            }
        }
    }
    QList<TBarChart::Bar> bars;
    QList<int> cards;
    for (int card = 1; card <= kCardCount; ++card) {
        if (counts[size_t(card - 1)] > 0) {
            cards << card;
        }
    }
    // The most frequent first; cards that came as often in the deck's order.
    std::stable_sort(cards.begin(), cards.end(), [&counts](int a, int b) {
        return counts[size_t(a - 1)] > counts[size_t(b - 1)];
    });
    for (const int card : std::as_const(cards)) {
        bars.append({cardName(card), counts[size_t(card - 1)]});
    }
    cardChart->SetEmptyText(empty);
    cardChart->SetBars(bars);
}

void JournalPage::showDayCard()
{
    const QDateTime at = now();
    QDate day = at.date();
    while (m_seed == 0) {
        m_seed = DayCard::newSeed();
    }
    int card = DayCard::of(day, m_seed);
    m_dayEntry.reset();
    if (m_pastDay) {
        // As the journal has it now: its note saved meanwhile, or the entry deleted.
        const qint64 id = m_pastDay->id;
        m_pastDay.reset();
        for (const JournalEntry &entry : std::as_const(m_entries)) {
            if (entry.id == id) {
                m_pastDay = entry;
                m_dayEntry = entry;
                card = entry.cards.first();
                day = entry.created.date();
                break;
            }
        }
    }
    for (const JournalEntry &entry : std::as_const(m_entries)) {
        if (m_dayEntry) {
            break;
        }
        if (entry.kind == JournalEntry::Kind::DayCard && entry.cards == QList<int>{card} &&
            entry.created.date() == day) {
            m_dayEntry = entry;
        }
    }
    if (card == m_dayCard && day == m_day) {
        showState();
        return;
    }
    m_dayCard = card;
    m_day = day;
    dayCaption->SetCaption(m_pastDay ? QStringLiteral("Карта дня, %1").arg(longDate(day))
                                     : QStringLiteral("Карта дня"));
    dayName->SetCaption(cardName(card));
    dayNotes->SetText(m_dayEntry ? m_dayEntry->notes : QString());
    QStringList errors;
    try {
        dayImage->LoadFromFile(m_paths.cardPicture(card), cardTitle(card));
    } catch (const Exception &e) {
        dayImage->SetPicture(QImage(), cardTitle(card));
        errors << e.message();
    }
    QString words;
    try {
        words = SpreadReading::keyWords(TextFile::readMemoText(m_paths.cardDescription(card)));
    } catch (const Exception &e) {
        errors << e.message();
    }
    announce(dayWords, words);
    // A description without its key words leaves nothing to read there, nor to reach with Tab.
    dayWords->setVisible(!words.isEmpty());
    showState();
    // Each fault is told once: the page comes to the front again and again.
    for (const QString &error : std::as_const(errors)) {
        if (!m_reported.contains(error)) {
            m_reported.insert(error);
            throw Exception(error);
        }
    }
}

bool JournalPage::writable() const
{
    const JournalDatabase::State state = m_database.state();
    return state == JournalDatabase::State::Ready || state == JournalDatabase::State::Absent;
}

void JournalPage::showState()
{
    const JournalDatabase::State state = m_database.state();
    const bool canWrite = writable();
    const bool current = currentEntry().has_value();
    openEntryButton->setEnabled(current);
    deleteEntryButton->setEnabled(current && canWrite);
    undoDeleteButton->setEnabled(!m_deleted.isEmpty() && canWrite);
    journalExportButton->setEnabled(!m_entries.isEmpty() || m_hasReviews);
    journalImportButton->setEnabled(canWrite);
    dayNotes->setEnabled(canWrite);
    dayCardButton->setEnabled(canWrite && m_dayCard > 0);

    QString message;
    if (!m_readError.isEmpty()) {
        message = m_readError;
    } else if (state == JournalDatabase::State::Unusable) {
        message = m_database.problem() +
                  QStringLiteral(" Пока он не в порядке, новые записи сохранить нельзя.");
    } else if (state == JournalDatabase::State::ReadOnly) {
        message = m_database.problem() +
                  QStringLiteral(" Записи можно читать и открывать, но не удалять и не добавлять.");
    } else if (m_entries.isEmpty() && state != JournalDatabase::State::Closed) {
        message = QStringLiteral("В дневнике пока нет записей. Разложите карты на странице "
                                 "«Расклад» и сохраните расклад в дневник — он появится здесь. "
                                 "Карту дня можно сохранить кнопкой «В дневник».");
    }
    announce(journalMessage, message);
    journalMessage->setVisible(!message.isEmpty());
    // A file of another kind, or a damaged one, can be set aside; a journal without a home
    // folder has no file to set aside.
    moveAsideButton->setVisible(state == JournalDatabase::State::Unusable &&
                                UserFiles::kindAt(m_database.path()) != UserFiles::Kind::Missing);
}

void JournalPage::say(const QString &state)
{
    announce(journalState, state);
}

std::optional<JournalEntry> JournalPage::currentEntry() const
{
    const int row = journalList->ItemIndex();
    if (row < 0 || row >= m_found.size()) {
        return std::nullopt;
    }
    return m_entries.at(m_found.position(row));
}

std::optional<JournalEntry> JournalPage::CurrentReadingEntry() const
{
    std::optional<JournalEntry> entry = currentEntry();
    if (entry && entry->kind == JournalEntry::Kind::DayCard) {
        entry.reset();
    }
    return entry;
}

void JournalPage::journalFilterChange(QObject *)
{
    showEntries();
}

void JournalPage::journalFilterKeyDown(QObject *, int &Key)
{
    if (Key == Qt::Key_Down) {
        Key = 0;
        journalList->setFocus(Qt::TabFocusReason);
    } else if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        Key = 0;
        openCurrent();
    }
}

void JournalPage::journalListKeyDown(QObject *, int &Key)
{
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        Key = 0;
        openCurrent();
    } else if (Key == Qt::Key_Delete) {
        Key = 0;
        deleteCurrent();
    }
}

void JournalPage::journalListDblClick(QObject *)
{
    openCurrent();
}

void JournalPage::openEntryButtonClick(QObject *)
{
    openCurrent();
}

void JournalPage::deleteEntryButtonClick(QObject *)
{
    deleteCurrent();
}

void JournalPage::undoDeleteButtonClick(QObject *)
{
    undoDelete();
}

void JournalPage::openCurrent()
{
    const std::optional<JournalEntry> entry = currentEntry();
    if (entry && entry->kind == JournalEntry::Kind::DayCard) {
        openDayCard(*entry);
    } else if (entry && OnOpenEntry) {
        // A copy: the spread page may bring this one back, which reads the journal afresh.
        OnOpenEntry(*entry);
    }
}

void JournalPage::openDayCard(const JournalEntry &entry)
{
    // A card of the day has no spread to lay: it opens where it was drawn, beside the list.
    if (entry.cards.size() != 1 || !isCardNumber(entry.cards.first())) {
        say(QStringLiteral("В этой записи нет карты дня."));
        return;
    }
    const QDate day = now().date();
    const bool today = entry.created.date() == day && m_seed != 0 &&
                       entry.cards.first() == DayCard::of(day, m_seed);
    if (today) {
        m_pastDay.reset();
    } else {
        m_pastDay = entry;
    }
    // Drawn afresh, with the note the journal keeps.
    m_dayCard = 0;
    showDayCard();
    dayNotes->SetText(entry.notes);
    dayNotes->setFocus(Qt::OtherFocusReason);
    say(today ? QStringLiteral("Карта дня открыта: заметку можно дополнить и сохранить.")
              : QStringLiteral("Карта дня за %1 открыта: заметку можно дополнить и сохранить.")
                    .arg(longDate(entry.created.date())));
}

void JournalPage::deleteCurrent()
{
    const std::optional<JournalEntry> entry = currentEntry();
    if (!entry) {
        return;
    }
    if (!writable()) {
        say(QStringLiteral("Дневник открыт только для чтения: запись не удалена."));
        return;
    }
    const int row = journalList->ItemIndex();
    // Refused, it raises, and the page stays as it was.
    m_deleted << m_journal.remove(entry->id);
    reload();
    selectEntry(0, row);
    say(QStringLiteral("Запись удалена. Вернуть её — Ctrl+Z или «Вернуть»."));
}

void JournalPage::undoDelete()
{
    if (m_deleted.isEmpty()) {
        return;
    }
    if (!writable()) {
        say(QStringLiteral("Дневник открыт только для чтения: запись не возвращена."));
        return;
    }
    const JournalEntry entry = m_deleted.constLast();
    // Refused, it raises, and the entry waits to be put back.
    m_journal.putBack(entry);
    m_deleted.removeLast();
    reload();
    selectEntry(entry.id, -1);
    say(QStringLiteral("Запись возвращена в дневник."));
}

void JournalPage::journalExportButtonClick(QObject *)
{
    if ((m_entries.isEmpty() && !m_hasReviews) || !AskExportPath) {
        return;
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    QString path = AskExportPath(QDir(folder).filePath(QStringLiteral("Дневник Ториваль.json")));
    if (path.isEmpty()) {
        return;
    }
    // The dialog's own rule, so that what it returns is written as it is.
    if (!QFileInfo(path).fileName().contains(u'.')) {
        path += QStringLiteral(".json");
    }
    UserFiles::write(FilePath(path), m_journal.exportJson(), 0600);
    say(QStringLiteral("Копия дневника сохранена: %1").arg(shortName(QFileInfo(path).fileName())));
}

void JournalPage::journalImportButtonClick(QObject *)
{
    if (!writable() || !AskImportPath) {
        return;
    }
    const QString path = AskImportPath();
    if (path.isEmpty()) {
        return;
    }
    // Only a regular file is read, and only up to what a copy of a journal may hold.
    ReadOnlyFile file{FilePath(path)};
    const QByteArray bytes = file.readAll(
        JournalJson::kMaxFileBytes,
        QStringLiteral("Файл «%1» больше, чем бывает копия дневника (%2 МБ). Из него ничего не "
                       "добавлено.")
            .arg(file.path().readable())
            .arg(JournalJson::kMaxFileBytes / (1024 * 1024)));
    const Journal::Imported imported = m_journal.importJson(bytes);
    reload();
    QString state =
        QStringLiteral("Добавлено: %1, обновлено: %2").arg(imported.added).arg(imported.updated);
    if (imported.unchanged > 0) {
        state += QStringLiteral("; уже были в дневнике: %1").arg(imported.unchanged);
    }
    if (imported.reviews > 0) {
        state += QStringLiteral("; ответов учёбы: %1").arg(imported.reviews);
    }
    say(state);
}

void JournalPage::moveAsideButtonClick(QObject *)
{
    const QString name = fileName(m_database.path());
    if (!AskConsent ||
        !AskConsent(QStringLiteral("Отложить «%1» под другим именем в той же папке и начать новый "
                                   "дневник? Сам файл не удаляется: его можно будет открыть или "
                                   "восстановить позже.")
                        .arg(name))) {
        return;
    }
    const FilePath aside = m_database.moveAside();
    // The entries deleted belonged to the file set aside.
    m_deleted.clear();
    reload();
    // The line above says that the journal is empty now, and how to begin it.
    say(QStringLiteral("Файл отложен как «%1».").arg(shortName(fileName(aside))));
}

void JournalPage::dayImageClick(QObject *)
{
    if (m_dayCard > 0 && OnOpenCard) {
        OnOpenCard(m_dayCard);
    }
}

void JournalPage::dayCardButtonClick(QObject *)
{
    if (m_dayCard <= 0) {
        return;
    }
    // Saved again the same day, it is the same entry, its note changed.
    JournalEntry entry = m_dayEntry.value_or(JournalEntry());
    entry.kind = JournalEntry::Kind::DayCard;
    entry.layout = QStringLiteral("day");
    entry.cards = {m_dayCard};
    entry.dealt = true;
    entry.notes = dayNotes->Text();
    const JournalEntry saved = m_journal.save(entry, now());
    reload();
    selectEntry(saved.id, -1);
    say(QStringLiteral("Карта дня сохранена в дневнике."));
}

void JournalPage::chartPeriodClick(QObject *)
{
    showChart();
}
