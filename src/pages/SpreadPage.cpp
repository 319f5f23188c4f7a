// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "pages/SpreadPage.h"

#include "core/Exception.h"
#include "core/TextFile.h"
#include "deck/CardNames.h"
#include "deck/DataPaths.h"
#include "imaging/PictureLoader.h"
#include "journal/JournalJson.h"
#include "pages/ReadingOutput.h"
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
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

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

// Places count from 0 in the code and from 1 on the page.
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
    : TTabSheet(parent), m_paths(paths), m_kept(journal, Spread(Layout::line(3)))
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
    layoutComboBox->SetItemIndex(int(offeredLayouts().indexOf(m_kept.spread().layout())));
    layoutComboBox->SetDropDownCount(int(layouts.size()));
    layoutComboBox->SetItemHeight(13);
    layoutComboBox->SetCaption(QStringLiteral("Расклад"));
    layoutComboBox->OnChange = [this](QObject *sender) { layoutComboBoxChange(sender); };
    top->addWidget(layoutComboBox);
    Zoom::addDesignSpacing(top, 2);
    dealButton = button(this, "dealButton", QStringLiteral("Разложить"), 100);
    dealButton->OnClick = [this](QObject *sender) { dealButtonClick(sender); };
    dealButton->setToolTip(QStringLiteral("Разложить карты из заново перетасованной колоды"));
    top->addWidget(dealButton);
    clearButton = button(this, "clearButton", QStringLiteral("Очистить"), 100);
    clearButton->OnClick = [this](QObject *sender) { clearButtonClick(sender); };
    clearButton->setToolTip(QStringLiteral("Убрать все карты и начать заново"));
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
    addButton->setToolTip(QStringLiteral("Положить карту из поля «Карта» (Enter)"));
    second->addWidget(addButton);
    removeButton = button(this, "removeButton", QStringLiteral("Убрать"), 100);
    removeButton->OnClick = [this](QObject *sender) { removeButtonClick(sender); };
    removeButton->setToolTip(QStringLiteral("Убрать последнюю карту (Backspace в пустом поле)"));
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
    copyButton->setToolTip(QStringLiteral("Скопировать толкование расклада (Ctrl+Shift+C)"));
    actions->addWidget(copyButton);
    pdfButton = button(this, "pdfButton", QStringLiteral("Сохранить в PDF…"), 134);
    pdfButton->OnClick = [this](QObject *sender) { pdfButtonClick(sender); };
    pdfButton->setToolTip(QStringLiteral("Сохранить расклад с рисунками в файл PDF"));
    actions->addWidget(pdfButton);
    journalButton = button(this, "journalButton", QStringLiteral("В дневник"), 100);
    journalButton->OnClick = [this](QObject *sender) { journalButtonClick(sender); };
    journalButton->setToolTip(QStringLiteral("Сохранить расклад в дневник (Ctrl+S)"));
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
        return ReadingOutput::askPdfPath(window(), suggested);
    };
    AskSaveOver = [this] { return ReadingOutput::askSaveOver(window()); };
    ReadingOutput::addReadingKeys(
        this, [this] { SaveToJournal(); }, [this] { Undo(); });
    // The card field takes Ctrl+Z for what is typed in it; empty, as Backspace there, for the
    // cards.
    spreadCards->installEventFilter(this);
    spreadCards->lineEdit()->installEventFilter(this);
    // The state line follows the zoom: a file's name is shortened anew for the line's width.
    stateLabel->installEventFilter(this);
    m_savedPdfTimer = ReadingOutput::savedPdfTimer(this, QStringLiteral("savedPdfTimer"), [this] {
        if (!m_savedPdf.isEmpty()) {
            showState();
        }
    });

    arrange();
    // An empty spread reads no file.
    showSpread();
}

void SpreadPage::arrange()
{
    const Layout &layout = m_kept.spread().layout();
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
        offeredLayouts().at(entry) == m_kept.spread().layout()) {
        return;
    }
    // Cards that do not fit the new layout are taken back: Ctrl+Z lays them again.
    m_kept.setLayout(offeredLayouts().at(entry));
    arrange();
    showSpread();
}

// Typing or picking lays nothing yet, so the buttons and the state line are refreshed and no file
// is read.
void SpreadPage::spreadCardsChange(QObject *)
{
    showState();
}

// Lets a spread be laid from the keyboard alone: Enter adds the card named, and Backspace in an
// empty field takes one back. A key acted on is set to 0.
void SpreadPage::spreadCardsKeyDown(QObject *, int &Key)
{
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        Key = 0;
        // Enter is consumed even when the text names no card. A card already laid still goes on to
        // addButtonClick, where a refusal refreshes the state line.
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
    Spread laid = m_kept.spread();
    if (!laid.lay(card)) {
        showState();
        return;
    }
    // A card laid by hand makes the spread the reader's own, though the others were dealt.
    m_kept.lay(laid);
    // The field is ready for the next card at once.
    spreadCards->SetItemIndex(-1);
    showSpread();
}

void SpreadPage::removeButtonClick(QObject *)
{
    if (m_kept.spread().isEmpty()) {
        return;
    }
    m_kept.takeBack();
    showSpread();
}

void SpreadPage::clearButtonClick(QObject *)
{
    m_kept.clear();
    m_reported.clear();
    showSpread();
}

void SpreadPage::dealButtonClick(QObject *)
{
    m_kept.deal(*QRandomGenerator::system());
    m_reported.clear();
    showSpread();
}

void SpreadPage::copyButtonClick(QObject *)
{
    if (ReadingOutput::copy(CurrentReading())) {
        tell(QStringLiteral("Чтение скопировано"));
    }
}

void SpreadPage::journalButtonClick(QObject *)
{
    SaveToJournal();
}

void SpreadPage::showLaid()
{
    layoutComboBox->SetItemIndex(int(offeredLayouts().indexOf(m_kept.spread().layout())));
    arrange();
}

void SpreadPage::Undo()
{
    const std::optional<KeptReading::Step> step = m_kept.undo();
    if (!step) {
        tell(QStringLiteral("Отменять нечего"));
        return;
    }
    if (step->whole) {
        questionEdit->SetText(step->question);
        notesMemo->SetText(step->notes);
    }
    showLaid();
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

void SpreadPage::SaveToJournal()
{
    ReadingOutput::saveToJournal(m_kept, question(), notes(), AskSaveOver,
                                 [this](const QString &news) { tell(news); });
}

void SpreadPage::ShowEntry(const JournalEntry &entry)
{
    m_kept.open(entry, offeredLayouts(), Caption(), questionEdit->Text(), notes());
    questionEdit->SetText(entry.question);
    notesMemo->SetText(entry.notes);
    m_reported.clear();
    showLaid();
    showSpread();
    tell(QStringLiteral("Запись дневника от %1").arg(PlainText::dateTime(entry.created)));
}

std::optional<JournalEntry> SpreadPage::Draft() const
{
    return m_kept.draft(question(), notes());
}

bool SpreadPage::RestoreDraft(const JournalEntry &draft)
{
    // A draft of a layout this page does not lay (a tableau's) is not this page's to restore.
    if (!m_kept.restoreDraft(draft, offeredLayouts())) {
        return false;
    }
    questionEdit->SetText(draft.question);
    notesMemo->SetText(draft.notes);
    m_reported.clear();
    showLaid();
    showSpread(false);
    return true;
}

void SpreadPage::placeClick(QObject *Sender)
{
    for (int i = 0; i < m_kept.spread().cards().size(); ++i) {
        if (placeImages.at(i) == Sender && OnOpenCard) {
            OnOpenCard(m_kept.spread().cards().at(i));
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
    const QList<int> &cards = m_kept.spread().cards();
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
    for (int i = 0; i < m_kept.spread().places(); ++i) {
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
    m_reading = SpreadReading::build(m_kept.spread(), [&](int card) -> std::optional<QString> {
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
    const int at = isCardNumber(card) ? m_kept.spread().placeOf(card) : -1;
    addButton->setEnabled(!m_kept.spread().isFull() && isCardNumber(card) && at < 0);
    removeButton->setEnabled(!m_kept.spread().isEmpty());
    clearButton->setEnabled(!m_kept.spread().isEmpty());
    copyButton->setEnabled(!m_kept.spread().isEmpty());
    pdfButton->setEnabled(!m_kept.spread().isEmpty());
    journalButton->setEnabled(!m_kept.spread().isEmpty());
    QString state;
    if (at >= 0) {
        state = QStringLiteral("%1 уже лежит на месте %2").arg(cardName(card)).arg(at + 1);
    } else if (m_kept.spread().isFull()) {
        state = QStringLiteral("Все места заняты");
    } else {
        state = QStringLiteral("Следующая карта ляжет на место %1 из %2")
                    .arg(m_kept.spread().cards().size() + 1)
                    .arg(m_kept.spread().places());
    }
    tell(state);
}

void SpreadPage::tell(const QString &news)
{
    m_savedPdf.clear();
    m_savedPdfTimer->stop();
    stateLabel->SetCaption(news);
}

void SpreadPage::showSavedPdf()
{
    // A screen reader hears the new text as the label's new name, once: the same text is not
    // set again as the line changes its size.
    const QString news =
        ReadingOutput::savedPdfNews(m_savedPdf, stateLabel->fontMetrics(), stateLabel->width());
    if (stateLabel->Caption() != news) {
        stateLabel->SetCaption(news);
    }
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
    return ReadingOutput::whole(m_reading, question(), m_kept.keptCreated(), notes());
}

QString SpreadPage::CurrentReading() const
{
    return PlainText::of(wholeReading());
}

std::unique_ptr<QTextDocument> SpreadPage::PrintedDocument() const
{
    const Spread &spread = m_kept.spread();
    if (spread.isEmpty()) {
        return nullptr;
    }
    return ReadingOutput::document(wholeReading(), spread, placeImages);
}

void SpreadPage::pdfButtonClick(QObject *)
{
    const Spread &spread = m_kept.spread();
    if (spread.isEmpty() || !AskPdfPath) {
        return;
    }
    const QString path = ReadingOutput::pdfPath(AskPdfPath, QStringLiteral("Расклад.pdf"));
    if (path.isEmpty()) {
        return;
    }
    ReadingOutput::writePdf(path, wholeReading(), spread, placeImages);
    m_savedPdf = path;
    showSavedPdf();
    // The news goes after a while, or at the next change, whichever comes first.
    m_savedPdfTimer->start();
}

void SpreadPage::ConfigurePdfDialog(QFileDialog &dialog, const QString &suggested)
{
    ReadingOutput::configurePdfDialog(dialog, suggested);
}
