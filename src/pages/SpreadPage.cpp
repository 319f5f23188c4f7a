// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "pages/SpreadPage.h"

#include "core/Exception.h"
#include "core/TextFile.h"
#include "deck/CardNames.h"
#include "deck/DataPaths.h"
#include "export/PdfFile.h"
#include "export/ReadingDocument.h"
#include "imaging/PictureLoader.h"
#include "journal/Journal.h"
#include "journal/JournalJson.h"
#include "reading/PlainText.h"
#include "reading/SpreadReading.h"
#include "toolkit/ControlFont.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TMemo.h"
#include "toolkit/Zoom.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextDocument>

#include <algorithm>
#include <memory>

namespace {

// The layouts the page offers, in the order of their list: lines of 2 to 9, then the square.
const QList<Layout> &offeredLayouts()
{
    static const QList<Layout> layouts = [] {
        QList<Layout> offered;
        for (int places = Layout::kShortestLine; places <= Layout::kLongestLine; ++places) {
            offered << Layout::line(places);
        }
        offered << Layout::square();
        return offered;
    }();
    return layouts;
}

int mostPlaces()
{
    const QList<Layout> &layouts = offeredLayouts();
    return std::max_element(
               layouts.begin(), layouts.end(),
               [](const Layout &a, const Layout &b) { return a.places() < b.places(); })
        ->places();
}

// The places' design: a line's pictures in one row above the reading, those of a layout of
// several rows beside it. Each place is a column of the pitch's width, its picture in the middle
// above its caption.
constexpr int kPitch = 86;
constexpr int kCaptionHeight = 32;
constexpr QSize kLinePicture{80, 104};
constexpr QSize kRowsPicture{72, 94};
// The most undo steps kept: far more than a reader takes back, and each a handful of numbers.
constexpr qsizetype kUndoSteps = 100;

QString placeName(int place)
{
    return QStringLiteral("Место %1").arg(place + 1);
}

// The room left and right of the rows of controls and of the reading, inside the page's own
// margins, which leave a line of nine places their whole width.
const QMargins kRowMargins(4, 0, 2, 0);

// A button of the design's height, as wide as the design's or as its caption needs.
TButton *button(QWidget *page, const char *name, const QString &caption, int width)
{
    auto *made = new TButton(page, caption);
    made->setObjectName(QString::fromLatin1(name));
    Zoom::setDesignMinimumSize(made, QSize(width, 0));
    Zoom::setDesignFixedSize(made, QSize(0, 23));
    return made;
}

// A field of the design's height and at least its width: the rows of controls keep the
// window's measure at every zoom.
template <class Field> Field *field(Field *made, const char *name, int width)
{
    made->setObjectName(QString::fromLatin1(name));
    Zoom::setDesignMinimumSize(made, QSize(width, 0));
    Zoom::setDesignFixedSize(made, QSize(0, 21));
    return made;
}

// A caption of the page's own red, at least as wide as the design's.
TLabel *caption(QWidget *page, const char *name, const QString &text, int width)
{
    auto *made = new TLabel(page, 16, ControlColor::Red);
    made->setObjectName(QString::fromLatin1(name));
    made->SetCaption(text);
    Zoom::setDesignMinimumSize(made, QSize(width, 0));
    return made;
}

} // namespace

SpreadPage::SpreadPage(QWidget *parent, const DataPaths &paths, Journal &journal)
    // A line of three until the reader chooses another layout.
    : TTabSheet(parent), m_paths(paths), m_journal(journal), m_spread(Layout::line(3))
{
    // The page lays itself out: two rows of controls, then the places and the reading with the
    // notes, below the places for a line and beside them for several rows.
    auto *column = new QVBoxLayout;
    setDesignLayout(column, QMargins(4, 4, 4, 4), 5);
    auto *top = new QHBoxLayout;
    column->addLayout(top);
    Zoom::setDesignLayout(top, kRowMargins, 6);
    auto *second = new QHBoxLayout;
    column->addLayout(second);
    Zoom::setDesignLayout(second, kRowMargins, 6);
    Zoom::addDesignSpacing(column, 4);
    m_body = new QBoxLayout(QBoxLayout::TopToBottom);
    column->addLayout(m_body, 1);

    Label5 = caption(this, "Label5", QStringLiteral("Расклад:"), 70);
    top->addWidget(Label5);
    QStringList layouts;
    for (const Layout &layout : offeredLayouts()) {
        layouts << layout.name();
    }
    layoutComboBox = field(new TComboBox(this), "layoutComboBox", 166);
    layoutComboBox->SetItems(layouts);
    layoutComboBox->SetItemIndex(int(offeredLayouts().indexOf(m_spread.layout())));
    layoutComboBox->SetDropDownCount(int(layouts.size()));
    layoutComboBox->SetItemHeight(13);
    layoutComboBox->SetCaption(QStringLiteral("Расклад"));
    layoutComboBox->OnChange = [this](QObject *sender) { layoutComboBoxChange(sender); };
    top->addWidget(layoutComboBox);
    Zoom::addDesignSpacing(top, 2);
    dealButton = button(this, "dealButton", QStringLiteral("Разложить"), 100);
    dealButton->OnClick = [this](QObject *sender) { dealButtonClick(sender); };
    top->addWidget(dealButton);
    clearButton = button(this, "clearButton", QStringLiteral("Очистить"), 100);
    clearButton->OnClick = [this](QObject *sender) { clearButtonClick(sender); };
    top->addWidget(clearButton);
    Zoom::addDesignSpacing(top, 4);
    questionLabel = caption(this, "questionLabel", QStringLiteral("Вопрос:"), 70);
    top->addWidget(questionLabel);
    questionEdit = field(new TEdit(this), "questionEdit", 0);
    questionEdit->setAccessibleName(QStringLiteral("Вопрос"));
    questionEdit->setPlaceholderText(QStringLiteral("о чём расклад"));
    questionEdit->setMaxLength(JournalJson::kMaxQuestionLength);
    questionLabel->setBuddy(questionEdit);
    top->addWidget(questionEdit, 1);

    Label6 = caption(this, "Label6", QStringLiteral("Карта:"), 70);
    second->addWidget(Label6);
    QStringList entries;
    for (int n = 1; n <= kCardCount; ++n) {
        entries << cardEntry(n);
    }
    spreadCards = field(new TComboBox(this), "spreadCards", 166);
    spreadCards->SetItems(entries);
    spreadCards->SetItemIndex(-1);
    spreadCards->SetHint(QStringLiteral("номер или название"));
    spreadCards->SetDropDownCount(kCardCount);
    spreadCards->SetItemHeight(13);
    spreadCards->SetCaption(QStringLiteral("Карта для расклада"));
    spreadCards->OnChange = [this](QObject *sender) { spreadCardsChange(sender); };
    spreadCards->OnKeyDown = [this](QObject *sender, int &key) { spreadCardsKeyDown(sender, key); };
    second->addWidget(spreadCards);
    Zoom::addDesignSpacing(second, 2);
    addButton = button(this, "addButton", QStringLiteral("Добавить"), 100);
    addButton->OnClick = [this](QObject *sender) { addButtonClick(sender); };
    second->addWidget(addButton);
    removeButton = button(this, "removeButton", QStringLiteral("Убрать"), 100);
    removeButton->OnClick = [this](QObject *sender) { removeButtonClick(sender); };
    second->addWidget(removeButton);
    Zoom::addDesignSpacing(second, 4);
    stateLabel = new TLabel(this, 14, ControlColor::Maroon);
    stateLabel->setObjectName(QStringLiteral("stateLabel"));
    // The line ends at the page's edge whatever it says.
    stateLabel->SetAutoSize(false);
    stateLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    second->addWidget(stateLabel, 1);

    // The places, in a grid that takes the layout's shape.
    m_places = new QGridLayout;
    m_body->addLayout(m_places);
    Zoom::setDesignLayout(m_places, QMargins(), 0);
    const int placeCount = mostPlaces();
    for (int i = 0; i < placeCount; ++i) {
        const QString name = QStringLiteral("place%1").arg(i + 1);
        auto *image = new TImage(this);
        image->setObjectName(name + QStringLiteral("Image"));
        image->SetStretch(true);
        image->SetEmptyFrame(true);
        image->SetClickable(true);
        image->OnClick = [this](QObject *sender) { placeClick(sender); };
        placeImages << image;
        auto *label = new TLabel(this, 12, ControlColor::WindowText);
        label->setObjectName(name + QStringLiteral("Label"));
        label->SetAutoSize(false);
        label->SetAlignment(Qt::AlignHCenter);
        Zoom::setDesignFixedSize(label, QSize(kPitch, kCaptionHeight));
        placeLabels << label;
        auto *cell = new QVBoxLayout;
        cell->addWidget(image, 0, Qt::AlignHCenter);
        cell->addWidget(label);
        m_cells << cell;
        m_places->addLayout(cell, 0, i);
        Zoom::setDesignLayout(cell, QMargins(), 2);
    }

    // The reading, and the notes with the buttons that keep the reading.
    m_readingBox = new QBoxLayout(QBoxLayout::LeftToRight);
    m_body->addLayout(m_readingBox, 1);
    Memo2 = new TMemo(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    // The reading is what the page is for: it is lettered larger than the window.
    Memo2->SetFontHeight(13);
    Memo2->setAccessibleName(QStringLiteral("Чтение расклада"));
    m_readingBox->addWidget(Memo2, 1);
    auto *notesColumn = new QVBoxLayout;
    m_readingBox->addLayout(notesColumn);
    Zoom::setDesignLayout(notesColumn, QMargins(), 3);
    notesLabel = caption(this, "notesLabel", QStringLiteral("Заметки:"), 0);
    notesColumn->addWidget(notesLabel);
    notesMemo = new TMemo(this);
    notesMemo->setObjectName(QStringLiteral("notesMemo"));
    notesMemo->SetReadOnly(false);
    notesMemo->SetMaxLength(JournalJson::kMaxNotesLength);
    notesMemo->SetFontHeight(13);
    notesMemo->setAccessibleName(QStringLiteral("Заметки"));
    notesMemo->setPlaceholderText(QStringLiteral("что вы видите в раскладе и что сбылось"));
    notesLabel->setBuddy(notesMemo);
    notesColumn->addWidget(notesMemo, 1);
    Zoom::addDesignSpacing(notesColumn, 3);
    auto *actions = new QHBoxLayout;
    notesColumn->addLayout(actions);
    Zoom::setDesignLayout(actions, QMargins(), 6);
    actions->addStretch(1);
    copyButton = button(this, "copyButton", QStringLiteral("Копировать"), 112);
    copyButton->OnClick = [this](QObject *sender) { copyButtonClick(sender); };
    actions->addWidget(copyButton);
    pdfButton = button(this, "pdfButton", QStringLiteral("Сохранить в PDF…"), 134);
    pdfButton->OnClick = [this](QObject *sender) { pdfButtonClick(sender); };
    actions->addWidget(pdfButton);
    journalButton = button(this, "journalButton", QStringLiteral("В дневник"), 100);
    journalButton->OnClick = [this](QObject *sender) { journalButtonClick(sender); };
    actions->addWidget(journalButton);

    QWidget *order[] = {layoutComboBox, spreadCards, addButton,   removeButton,
                        clearButton,    dealButton,  questionEdit};
    for (size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    QWidget *last = questionEdit;
    for (TImage *image : placeImages) {
        setTabOrder(last, image);
        last = image;
    }
    for (QWidget *next : {static_cast<QWidget *>(Memo2), static_cast<QWidget *>(notesMemo),
                          static_cast<QWidget *>(copyButton), static_cast<QWidget *>(pdfButton),
                          static_cast<QWidget *>(journalButton)}) {
        setTabOrder(last, next);
        last = next;
    }

    AskPdfPath = [this](const QString &suggested) {
        QFileDialog dialog(window());
        ConfigurePdfDialog(dialog, suggested);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    AskSaveOver = [this] {
        QMessageBox box(QMessageBox::Question, TApplication::Title(),
                        QStringLiteral("Этот расклад уже есть в дневнике, но карты в нём с тех "
                                       "пор изменились."),
                        QMessageBox::NoButton, window());
        box.setInformativeText(QStringLiteral("Сохранить его как новую запись или заменить им "
                                              "прежнюю?"));
        QPushButton *asNew =
            box.addButton(QStringLiteral("Сохранить как новую запись"), QMessageBox::AcceptRole);
        QPushButton *replace =
            box.addButton(QStringLiteral("Заменить прежнюю"), QMessageBox::DestructiveRole);
        box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
        // Enter keeps both readings: nothing is lost by a key pressed in haste.
        box.setDefaultButton(asNew);
        box.exec();
        return box.clickedButton() == asNew     ? SaveOver::AsNew
               : box.clickedButton() == replace ? SaveOver::Replace
                                                : SaveOver::Cancel;
    };
    // The page's own keys while it is in front, wherever the keyboard is on it or on the tabs:
    // in a field that takes Ctrl+Z itself, it undoes the typing there.
    auto *save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    QObject::connect(save, &QShortcut::activated, this,
                     [this] { TApplication::Dispatch([this] { SaveToJournal(); }); });
    auto *undo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
    QObject::connect(undo, &QShortcut::activated, this,
                     [this] { TApplication::Dispatch([this] { Undo(); }); });
    // The card field takes Ctrl+Z for what is typed in it; empty, as Backspace there, for the
    // cards.
    spreadCards->installEventFilter(this);
    spreadCards->lineEdit()->installEventFilter(this);
    // The state line follows the zoom: a file's name is shortened anew for the line's width.
    stateLabel->installEventFilter(this);

    arrange();
    // An empty spread reads no file.
    showSpread();
}

void SpreadPage::arrange()
{
    const Layout &layout = m_spread.layout();
    const bool oneRow = layout.rows() == 1;
    const QSize picture = oneRow ? kLinePicture : kRowsPicture;
    // Each place in its cell; those the layout does not use are hidden, and take no room.
    for (int i = 0; i < m_cells.size(); ++i) {
        QVBoxLayout *cell = m_cells.at(i);
        m_places->removeItem(cell);
        cell->setParent(nullptr);
    }
    for (int i = 0; i < m_cells.size(); ++i) {
        const bool used = i < layout.places();
        const Layout::Cell at = used ? layout.cell(i) : Layout::Cell{0, layout.columns() + i};
        m_places->addLayout(m_cells.at(i), at.row, at.column, Qt::AlignTop);
        Zoom::setDesignFixedSize(placeImages.at(i), picture);
        placeImages.at(i)->setVisible(used);
        placeLabels.at(i)->setVisible(used);
    }
    // A line stands in the middle of the page above the reading, the notes beside the reading;
    // a layout of several rows at the page's left, the reading beside it and the notes below.
    m_body->setDirection(oneRow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    Zoom::setDesignLayout(m_body, QMargins(), oneRow ? 6 : 10);
    m_body->setAlignment(m_places,
                         oneRow ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    Zoom::setDesignLayout(m_places, oneRow ? QMargins() : QMargins(4, 0, 0, 0), 0);
    m_readingBox->setDirection(oneRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    Zoom::setDesignLayout(m_readingBox, oneRow ? kRowMargins : QMargins(0, 0, 2, 0),
                          oneRow ? 8 : 6);
    m_readingBox->setStretch(0, oneRow ? 1 : 3);
    m_readingBox->setStretch(1, oneRow ? 0 : 2);
    // Laid out at once in front, so that the places stand where they go before they are
    // painted; a page behind is laid out as it comes to the front, at its size then.
    if (isVisible()) {
        QWidget::layout()->invalidate();
        QWidget::layout()->activate();
    }
}

void SpreadPage::layoutComboBoxChange(QObject *)
{
    const int entry = layoutComboBox->ItemIndex();
    if (entry < 0 || entry >= offeredLayouts().size() ||
        offeredLayouts().at(entry) == m_spread.layout()) {
        return;
    }
    // Cards that do not fit the new layout are taken back: Ctrl+Z lays them again.
    remember();
    m_spread.setLayout(offeredLayouts().at(entry));
    arrange();
    showSpread();
}

void SpreadPage::spreadCardsChange(QObject *)
{
    showState();
}

void SpreadPage::spreadCardsKeyDown(QObject *, int &Key)
{
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        Key = 0;
        if (isCardNumber(spreadCards->ItemIndex() + 1)) {
            addButtonClick(spreadCards);
        }
    } else if (Key == Qt::Key_Backspace && spreadCards->Text().isEmpty()) {
        Key = 0;
        removeButtonClick(spreadCards);
    }
}

void SpreadPage::addButtonClick(QObject *)
{
    const int card = spreadCards->ItemIndex() + 1;
    Spread laid = m_spread;
    if (!laid.lay(card)) {
        showState();
        return;
    }
    remember();
    m_spread = laid;
    // A card laid by hand makes the spread the reader's own, though the others were dealt.
    m_dealt = false;
    // The field is ready for the next card at once.
    spreadCards->SetItemIndex(-1);
    showSpread();
}

void SpreadPage::removeButtonClick(QObject *)
{
    if (m_spread.isEmpty()) {
        return;
    }
    remember();
    m_spread.takeBack();
    showSpread();
}

void SpreadPage::clearButtonClick(QObject *)
{
    if (!m_spread.isEmpty()) {
        remember();
    }
    m_spread.clear();
    m_dealt = false;
    m_reported.clear();
    showSpread();
}

void SpreadPage::dealButtonClick(QObject *)
{
    remember();
    m_spread.deal(*QRandomGenerator::system());
    m_dealt = true;
    m_reported.clear();
    showSpread();
}

void SpreadPage::copyButtonClick(QObject *)
{
    const QString text = CurrentReading();
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
        tell(QStringLiteral("Чтение скопировано"));
    }
}

void SpreadPage::journalButtonClick(QObject *)
{
    SaveToJournal();
}

void SpreadPage::remember(bool whole)
{
    Step step{m_spread, m_dealt, whole, {}, {}, {}, true};
    if (whole) {
        step.question = questionEdit->Text();
        step.notes = notes();
        step.kept = m_kept;
        step.keptKnown = m_keptKnown;
    }
    m_undo << step;
    if (m_undo.size() > kUndoSteps) {
        m_undo.removeFirst();
    }
}

void SpreadPage::showLaid(const Spread &spread, bool dealt)
{
    m_spread = spread;
    m_dealt = dealt;
    layoutComboBox->SetItemIndex(int(offeredLayouts().indexOf(m_spread.layout())));
    arrange();
}

void SpreadPage::Undo()
{
    if (m_undo.isEmpty()) {
        tell(QStringLiteral("Отменять нечего"));
        return;
    }
    const Step step = m_undo.takeLast();
    if (step.whole) {
        questionEdit->SetText(step.question);
        notesMemo->SetText(step.notes);
        m_kept = step.kept;
        m_keptKnown = step.keptKnown;
    }
    showLaid(step.spread, step.dealt);
    showSpread();
}

QString SpreadPage::question() const
{
    return questionEdit->Text().trimmed();
}

QString SpreadPage::notes() const
{
    return notesMemo->toPlainText();
}

bool SpreadPage::spreadChanged() const
{
    return !m_kept || m_kept->layout != m_spread.layout().key() ||
           m_kept->cards != m_spread.cards() || m_kept->dealt != Dealt();
}

JournalEntry SpreadPage::entryShown(JournalEntry entry) const
{
    entry.kind = JournalEntry::Kind::Spread;
    entry.layout = m_spread.layout().key();
    entry.cards = m_spread.cards();
    entry.dealt = Dealt();
    entry.question = question();
    entry.notes = notes();
    return entry;
}

void SpreadPage::SaveToJournal()
{
    if (m_spread.isEmpty()) {
        return;
    }
    try {
        // The entry a draft belonged to is looked for now that the journal is needed: it is
        // the same entry only when its uid is the one kept with the draft.
        if (m_kept && !m_keptKnown) {
            const std::optional<JournalEntry> found = m_journal.find(m_kept->id);
            if (found && found->uid == m_kept->uid) {
                m_kept = found;
            } else {
                m_kept.reset();
            }
            m_keptKnown = true;
        }
        bool update = m_kept.has_value();
        if (update && spreadChanged()) {
            const SaveOver choice = AskSaveOver ? AskSaveOver() : SaveOver::AsNew;
            if (choice == SaveOver::Cancel) {
                return;
            }
            update = choice == SaveOver::Replace;
        }
        m_kept = m_journal.save(entryShown(update ? *m_kept : JournalEntry()),
                                QDateTime::currentDateTime());
        tell(update ? QStringLiteral("Запись в дневнике обновлена")
                    : QStringLiteral("Сохранено в дневник"));
    } catch (const Exception &) {
        // The reading, its question and its notes stay as they are, to be saved again.
        tell(QStringLiteral("Не сохранено в дневник"));
        throw;
    }
}

void SpreadPage::ShowEntry(const JournalEntry &entry)
{
    const std::optional<Layout> layout =
        entry.kind == JournalEntry::Kind::Spread ? Layout::fromKey(entry.layout) : std::nullopt;
    if (!layout) {
        throw Exception(QStringLiteral("Запись дневника не открыта: расклад «%1» этой версии "
                                       "программы неизвестен")
                            .arg(entry.layout));
    }
    if (!offeredLayouts().contains(*layout)) {
        throw Exception(QStringLiteral("Запись дневника не открыта: расклад «%1» не "
                                       "раскладывается на странице «Расклад»")
                            .arg(layout->name()));
    }
    Spread spread(*layout);
    for (const int card : entry.cards) {
        if (!spread.lay(card)) {
            throw Exception(QStringLiteral("Запись дневника не открыта: её карты не ложатся в "
                                           "расклад «%1»")
                                .arg(layout->name()));
        }
    }
    remember(true);
    questionEdit->SetText(entry.question);
    notesMemo->SetText(entry.notes);
    m_kept = entry;
    m_keptKnown = true;
    m_reported.clear();
    showLaid(spread, entry.dealt);
    showSpread();
    tell(QStringLiteral("Запись дневника от %1").arg(PlainText::dateTime(entry.created)));
}

std::optional<JournalEntry> SpreadPage::Draft() const
{
    const QString asked = question();
    const QString written = notes();
    if (asked.isEmpty() && written.trimmed().isEmpty()) {
        return std::nullopt;
    }
    if (m_kept && m_keptKnown && !spreadChanged() && asked == m_kept->question &&
        written == m_kept->notes) {
        return std::nullopt;
    }
    JournalEntry draft;
    if (m_kept) {
        draft.id = m_kept->id;
        draft.uid = m_kept->uid;
        draft.created = m_kept->created;
    }
    return entryShown(draft);
}

bool SpreadPage::RestoreDraft(const JournalEntry &draft)
{
    const std::optional<Layout> layout = Layout::fromKey(draft.layout);
    // A draft of a layout this page does not lay (a tableau's) is not this page's to restore.
    if (!layout || !offeredLayouts().contains(*layout)) {
        return false;
    }
    Spread spread(*layout);
    for (const int card : draft.cards) {
        if (!spread.lay(card)) {
            return false;
        }
    }
    questionEdit->SetText(draft.question);
    notesMemo->SetText(draft.notes);
    m_kept.reset();
    if (draft.id > 0) {
        JournalEntry kept;
        kept.id = draft.id;
        kept.uid = draft.uid;
        kept.created = draft.created;
        m_kept = kept;
    }
    m_keptKnown = !m_kept;
    m_undo.clear();
    m_reported.clear();
    showLaid(spread, draft.dealt);
    showSpread(false);
    return true;
}

void SpreadPage::placeClick(QObject *Sender)
{
    for (int i = 0; i < m_spread.cards().size(); ++i) {
        if (placeImages.at(i) == Sender && OnOpenCard) {
            OnOpenCard(m_spread.cards().at(i));
        }
    }
}

QString SpreadPage::readDescription(int card, QString &error) const
{
    try {
        return TextFile::readMemoText(m_paths.cardDescription(card));
    } catch (const Exception &e) {
        error = e.message();
    }
    return {};
}

void SpreadPage::showSpread(bool tell)
{
    const QList<int> &cards = m_spread.cards();
    QList<FilePath> files;
    for (const int card : cards) {
        files << m_paths.cardPicture(card);
    }
    // Every place takes its picture afresh or stays empty, so the pictures shown can go before
    // the new ones are decoded: nine large pictures are never held twice.
    for (TImage *image : placeImages) {
        image->SetPicture(QImage(), image->accessibleName());
    }
    const QList<PictureLoader::Loaded> pictures = PictureLoader::loadAll(files);
    QStringList errors;
    for (int i = 0; i < m_spread.places(); ++i) {
        TImage *image = placeImages.at(i);
        TLabel *caption = placeLabels.at(i);
        if (i >= cards.size()) {
            image->SetPicture(QImage(), placeName(i) + QStringLiteral(": пусто"));
            caption->SetCaption(placeName(i));
            continue;
        }
        const QString name = cardName(cards.at(i));
        const PictureLoader::Loaded &loaded = pictures.at(i);
        if (loaded.error) {
            try {
                std::rethrow_exception(loaded.error);
            } catch (const Exception &e) {
                errors << e.message();
            } catch (const std::exception &e) {
                errors << QString::fromLocal8Bit(e.what());
            }
        }
        // A picture that failed leaves its place empty; the card is still named there.
        image->SetPicture(loaded.picture, placeName(i) + QStringLiteral(": ") + name);
        caption->SetCaption(placeName(i) + u'\n' + name);
    }
    m_reading = SpreadReading::build(m_spread, [&](int card) -> std::optional<QString> {
        QString error;
        const QString text = readDescription(card, error);
        if (!error.isEmpty()) {
            errors << error;
            return std::nullopt;
        }
        return text;
    });
    Memo2->SetText(PlainText::of(m_reading));
    showState();
    // Each fault is told once: laying the next card reads the folder again, and a file that
    // still fails would otherwise interrupt every card laid after it.
    for (const QString &error : std::as_const(errors)) {
        if (!m_reported.contains(error)) {
            m_reported.insert(error);
            if (tell) {
                throw Exception(error);
            }
        }
    }
}

void SpreadPage::showState()
{
    const int card = spreadCards->ItemIndex() + 1;
    const int at = isCardNumber(card) ? m_spread.placeOf(card) : -1;
    addButton->setEnabled(!m_spread.isFull() && isCardNumber(card) && at < 0);
    removeButton->setEnabled(!m_spread.isEmpty());
    clearButton->setEnabled(!m_spread.isEmpty());
    copyButton->setEnabled(!m_spread.isEmpty());
    pdfButton->setEnabled(!m_spread.isEmpty());
    journalButton->setEnabled(!m_spread.isEmpty());
    QString state;
    if (at >= 0) {
        state = QStringLiteral("%1 уже лежит на месте %2").arg(cardName(card)).arg(at + 1);
    } else if (m_spread.isFull()) {
        state = QStringLiteral("Все места заняты");
    } else {
        state = QStringLiteral("Следующая карта ляжет на место %1 из %2")
                    .arg(m_spread.cards().size() + 1)
                    .arg(m_spread.places());
    }
    tell(state);
}

void SpreadPage::tell(const QString &news)
{
    m_savedPdf.clear();
    stateLabel->SetCaption(news);
}

void SpreadPage::showSavedPdf()
{
    const QString prefix = QStringLiteral("Файл PDF сохранён: ");
    const QFontMetrics metrics = stateLabel->fontMetrics();
    const int room = stateLabel->width() - metrics.horizontalAdvance(prefix);
    stateLabel->SetCaption(prefix + metrics.elidedText(m_savedPdf, Qt::ElideMiddle, room));
}

bool SpreadPage::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == spreadCards || watched == spreadCards->lineEdit()) &&
        event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Undo) &&
        spreadCards->Text().isEmpty()) {
        TApplication::Dispatch([this] { Undo(); });
        return true;
    }
    if (watched == stateLabel && !m_savedPdf.isEmpty() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)) {
        showSavedPdf();
    }
    return TTabSheet::eventFilter(watched, event);
}

Reading SpreadPage::wholeReading() const
{
    if (m_reading.isEmpty()) {
        return {};
    }
    Reading reading = m_reading;
    reading.question = question();
    // A reading kept as it stands is dated when it was first saved; one being made, now.
    if (m_kept && m_keptKnown && !spreadChanged()) {
        reading.made = m_kept->created;
    } else if (!reading.question.isEmpty()) {
        reading.made = QDateTime::currentDateTime();
    }
    QString written = notes();
    while (!written.isEmpty() && written.back().isSpace()) {
        written.chop(1);
    }
    if (!written.trimmed().isEmpty()) {
        Reading::Section section{QStringLiteral("Заметки"), {}};
        for (const QString &line : written.split(u'\n')) {
            section.lines << Reading::Line{Reading::Kind::Note, {}, {}, line};
        }
        reading.sections << section;
    }
    return reading;
}

QString SpreadPage::CurrentReading() const
{
    return PlainText::of(wholeReading());
}

void SpreadPage::pdfButtonClick(QObject *)
{
    if (m_spread.isEmpty() || !AskPdfPath) {
        return;
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    QString path = AskPdfPath(QDir(folder).filePath(QStringLiteral("Расклад.pdf")));
    if (path.isEmpty()) {
        return;
    }
    // The dialog's own rule, so that what it returns is written as it is.
    if (!QFileInfo(path).fileName().contains(u'.')) {
        path += QStringLiteral(".pdf");
    }
    QList<QImage> pictures;
    for (int i = 0; i < m_spread.places(); ++i) {
        pictures << placeImages.at(i)->Picture();
    }
    const std::unique_ptr<QTextDocument> document =
        ReadingDocument::build(wholeReading(), m_spread, pictures, ControlFont::font(13));
    PdfFile::Write(path, *document, m_spread.name());
    m_savedPdf = QFileInfo(path).fileName();
    showSavedPdf();
}

void SpreadPage::ConfigurePdfDialog(QFileDialog &dialog, const QString &suggested)
{
    dialog.setObjectName(QStringLiteral("pdfDialog"));
    dialog.setWindowTitle(QStringLiteral("Сохранить расклад в PDF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A desktop's own dialog asks about replacing the name as typed, before the suffix is
    // added: "name" is new to it while "name.pdf" is overwritten. Qt's dialog adds it first.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QStringLiteral("Документ PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    const QFileInfo offered(suggested);
    dialog.setDirectory(offered.absolutePath());
    dialog.selectFile(offered.fileName());
}
