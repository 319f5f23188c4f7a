// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "pages/TableauPage.h"

#include "core/Exception.h"
#include "core/TextFile.h"
#include "deck/CardNames.h"
#include "deck/DataPaths.h"
#include "deck/Tableau.h"
#include "imaging/PictureLoader.h"
#include "journal/JournalJson.h"
#include "pages/ReadingOutput.h"
#include "reading/PlainText.h"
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
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace {

// The layouts the page offers, in the order of their list.
const QList<Layout> &offeredLayouts()
{
    // The list is built on the first call and then kept. A position in it is also the item index
    // of the «Раскладка» box: layoutChange turns an index into a layout and showLaid turns a
    // layout into an index, so both must read this one list.
    static const QList<Layout> layouts = {Layout::tableau9x4(), Layout::tableau8x4and4()};
    return layouts;
}

// The querents «Для кого» offers, in the order of its list.
constexpr int kQuerents[] = {kWomanCard, kManCard};

// A place's picture and the room between places: nine in a row and five rows stand beside the
// reading at the window's size.
constexpr QSize kPicture{40, 52};
// The grid puts this much between rows by itself, so arrange() adds only the difference for the
// row of fate: 8 - 4 = 4 more above it, which makes the whole gap kFateGap.
constexpr int kPlaceSpacing = 4;
// The cards of fate stand apart from the table above them.
constexpr int kFateGap = 8;
// A sample of each mark in the legend, on a small card.
constexpr QSize kSwatch{22, 28};

const QMargins kRowMargins(4, 0, 2, 0);

// How each relation of the picked place is marked on the table, as the legend tells it: the
// picked place itself the strongest; the places around it framed; the others each with a sign
// of its own in its own corner, so that a place standing to it in several ways shows them all.
// The colours stay apart from the cards' dark red borders and from one another, on the light
// face as under any desktop theme, and a white edge parts each from the picture.
struct MarkStyle {
    TImage::Mark mark;
    // The Latin-1 middle of the object names of the sample and its label, "Row" giving
    // legendRowImage and legendRowLabel; the words a reader sees are in legend.
    const char *name;
    const char16_t *legend;
};
// The table and the legend both take this one value, so the sample cannot differ from the mark on
// the picked place. It stands before kMarkStyles because that table copies it while it is being
// initialised.
const TImage::Mark kPickedMark{TImage::Mark::Shape::HeavyFrame, QColor(0x14, 0x14, 0x14)};
// The order is fixed by showPicked, which picks entries 1 to 6 by number and keeps a list of
// spoken relations in the same order. Moving or inserting a row here means changing both lists
// there; entry 0 is the picked place itself.
const MarkStyle kMarkStyles[] = {
    {kPickedMark, "Picked", u"выбранное место"},
    {{TImage::Mark::Shape::Frame, QColor(0xe0, 0x6c, 0x00)}, "Around", u"соседи"},
    {{TImage::Mark::Shape::Bar, QColor(0x1d, 0x5c, 0xd0)}, "Row", u"ряд"},
    {{TImage::Mark::Shape::Post, QColor(0x1a, 0x86, 0x2e)}, "Column", u"столбец"},
    {{TImage::Mark::Shape::Triangle, QColor(0x7a, 0x3a, 0xc4)}, "Diagonals", u"диагонали"},
    {{TImage::Mark::Shape::Dot, QColor(0x00, 0x80, 0x8c)}, "Knights", u"ход коня"},
    {{TImage::Mark::Shape::Diamond, QColor(0xd0, 0x1c, 0x78)}, "Mirrors", u"зеркала"},
};

// «Дом 14 (Лиса)»: the place as a reader hears it, the house it is.
QString houseName(int place)
{
    // Places count from 0, houses and cards from 1, and a house bears the name of the card with
    // its number: place 13 is house 14, named by card 14.
    return QStringLiteral("Дом %1 (%2)").arg(place + 1).arg(cardName(place + 1));
}

// A small card of the deck's colours, for the legend's samples.
QImage swatchCard()
{
    QImage card(33, 43, QImage::Format_RGB32);
    card.fill(QColor(0xf3, 0xe6, 0xc8));
    QPainter painter(&card);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x7b, 0x1e, 0x2a));
    // The ring left when the inner 27 by 37 rectangle is cut out of the 33 by 43 card: a border
    // three pixels wide. With it as the clip, the full-size rectangle drawn below colours the edge
    // and leaves the light face alone.
    const QRegion border =
        QRegion(card.rect()).subtracted(QRegion(card.rect().adjusted(3, 3, -3, -3)));
    painter.setClipRegion(border);
    painter.drawRect(card.rect());
    return card;
}

TButton *button(QWidget *page, const char *name, const QString &caption, int width)
{
    auto *made = new TButton(page, caption);
    made->setObjectName(QString::fromLatin1(name));
    Zoom::setDesignMinimumSize(made, QSize(width, 0));
    Zoom::setDesignFixedSize(made, QSize(0, 23));
    return made;
}

// Takes a control that is already made and returns it as its own type, so that making, naming and
// sizing fit in one assignment without a cast. Its owner stays the parent it was made with.
template <class Field> Field *field(Field *made, const char *name, int width)
{
    made->setObjectName(QString::fromLatin1(name));
    Zoom::setDesignMinimumSize(made, QSize(width, 0));
    Zoom::setDesignFixedSize(made, QSize(0, 21));
    return made;
}

TLabel *caption(QWidget *page, const char *name, const QString &text, int width)
{
    auto *made = new TLabel(page, 16, ControlColor::Red);
    made->setObjectName(QString::fromLatin1(name));
    made->SetCaption(text);
    Zoom::setDesignMinimumSize(made, QSize(width, 0));
    return made;
}

// The cards a line of numbers names («12 5 33 1», «12, 5, 33»), in its order; none for a text
// that is not such a line. A number outside the deck stays in it, for the page to refuse.
std::optional<QList<int>> numbersIn(const QString &text)
{
    // Needs at least one number, and lets spaces, commas and semicolons stand before, between and
    // after: "12, 5; 33," matches, while an empty text or "12 лиса" does not. This is what tells a
    // line of numbers from a card's name half typed.
    static const QRegularExpression line(QStringLiteral("^[\\s,;]*\\d+([\\s,;]+\\d+)*[\\s,;]*$"));
    static const QRegularExpression apart(QStringLiteral("[\\s,;]+"));
    if (!line.match(text).hasMatch()) {
        return std::nullopt;
    }
    QList<int> numbers;
    for (const QString &number : text.split(apart, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = number.toInt(&ok);
        // Digits too many for an int, such as 99999999999, become 0. That is no card's number, so
        // layLine refuses the line instead of laying a wrong card.
        numbers << (ok ? n : 0);
    }
    return numbers;
}

} // namespace

// Builds the controls once and for all; later changes move the 36 place images or change what they
// show, but make no new ones. The spread starts in the first offered layout and for the first
// querent, which is why both lists below are set to item 0.
TableauPage::TableauPage(QWidget *parent, const DataPaths &paths, Journal &journal)
    : TTabSheet(parent), m_paths(paths), m_kept(journal, Spread(Layout::tableau9x4())),
      m_significator(kWomanCard)
{
    // Two rows of controls, then the table with the legend and the marks below it at the left,
    // the reading and the notes at the right.
    auto *column = new QVBoxLayout;
    setDesignLayout(column, QMargins(4, 4, 4, 4), 5);
    auto *top = new QHBoxLayout;
    column->addLayout(top);
    Zoom::setDesignLayout(top, kRowMargins, 6);
    auto *second = new QHBoxLayout;
    column->addLayout(second);
    Zoom::setDesignLayout(second, kRowMargins, 6);
    Zoom::addDesignSpacing(column, 4);
    auto *body = new QHBoxLayout;
    column->addLayout(body, 1);
    Zoom::setDesignLayout(body, QMargins(4, 0, 2, 0), 10);

    tableauLayoutLabel = caption(this, "tableauLayoutLabel", QStringLiteral("Раскладка:"), 0);
    top->addWidget(tableauLayoutLabel);
    QStringList layouts;
    for (const Layout &layout : offeredLayouts()) {
        layouts << layout.name();
    }
    tableauLayout = field(new TComboBox(this), "tableauLayout", 112);
    tableauLayout->SetItems(layouts);
    // Set before OnChange is attached, so filling the list cannot start layoutChange while the
    // rest of the page is still unmade. The same order is kept for the querent's list.
    tableauLayout->SetItemIndex(0);
    tableauLayout->SetDropDownCount(int(layouts.size()));
    tableauLayout->SetItemHeight(13);
    tableauLayout->SetCaption(QStringLiteral("Раскладка"));
    tableauLayout->OnChange = [this](QObject *sender) { layoutChange(sender); };
    top->addWidget(tableauLayout);
    querentLabel = caption(this, "querentLabel", QStringLiteral("Для кого:"), 0);
    top->addWidget(querentLabel);
    querentComboBox = field(new TComboBox(this), "querentComboBox", 98);
    QStringList querents;
    for (const int card : kQuerents) {
        querents << cardName(card);
    }
    querentComboBox->SetItems(querents);
    querentComboBox->SetItemIndex(0);
    querentComboBox->SetDropDownCount(int(querents.size()));
    querentComboBox->SetItemHeight(13);
    querentComboBox->SetCaption(QStringLiteral("Для кого"));
    querentComboBox->OnChange = [this](QObject *sender) { querentChange(sender); };
    top->addWidget(querentComboBox);
    tableauDealButton = button(this, "tableauDealButton", QStringLiteral("Разложить"), 100);
    tableauDealButton->OnClick = [this](QObject *sender) { dealButtonClick(sender); };
    tableauDealButton->setToolTip(QStringLiteral("Разложить всю колоду, заново перетасовав её"));
    top->addWidget(tableauDealButton);
    tableauClearButton = button(this, "tableauClearButton", QStringLiteral("Очистить"), 100);
    tableauClearButton->OnClick = [this](QObject *sender) { clearButtonClick(sender); };
    tableauClearButton->setToolTip(QStringLiteral("Убрать все карты со стола"));
    top->addWidget(tableauClearButton);
    tableauQuestionLabel = caption(this, "tableauQuestionLabel", QStringLiteral("Вопрос:"), 0);
    top->addWidget(tableauQuestionLabel);
    tableauQuestionEdit = field(new TEdit(this), "tableauQuestionEdit", 0);
    tableauQuestionEdit->setAccessibleName(QStringLiteral("Вопрос"));
    tableauQuestionEdit->setPlaceholderText(QStringLiteral("о чём расклад"));
    tableauQuestionEdit->setMaxLength(JournalJson::kMaxQuestionLength);
    tableauQuestionLabel->setBuddy(tableauQuestionEdit);
    top->addWidget(tableauQuestionEdit, 1);

    tableauCardLabel = caption(this, "tableauCardLabel", QStringLiteral("Карта:"), 0);
    second->addWidget(tableauCardLabel);
    QStringList entries;
    for (int n = 1; n <= kCardCount; ++n) {
        entries << cardEntry(n);
    }
    tableauCards = field(new TComboBox(this), "tableauCards", 166);
    tableauCards->SetItems(entries);
    // No card chosen. The handlers compute ItemIndex() + 1, so -1 gives 0, which they take as "no
    // card" and then look at the typed text instead.
    tableauCards->SetItemIndex(-1);
    tableauCards->SetHint(QStringLiteral("номер или название"));
    tableauCards->setToolTip(QStringLiteral("Номер или название карты; несколько номеров через "
                                            "пробел или запятую (12 5 33) ложатся по порядку"));
    tableauCards->SetDropDownCount(kCardCount);
    tableauCards->SetItemHeight(13);
    tableauCards->SetCaption(QStringLiteral("Карта для большого расклада"));
    tableauCards->OnChange = [this](QObject *sender) { cardsChange(sender); };
    tableauCards->OnKeyDown = [this](QObject *sender, int &key) { cardsKeyDown(sender, key); };
    second->addWidget(tableauCards);
    Zoom::addDesignSpacing(second, 2);
    tableauAddButton = button(this, "tableauAddButton", QStringLiteral("Добавить"), 100);
    tableauAddButton->OnClick = [this](QObject *sender) { addButtonClick(sender); };
    tableauAddButton->setToolTip(
        QStringLiteral("Положить карту из поля «Карта» на следующее место (Enter)"));
    second->addWidget(tableauAddButton);
    tableauRemoveButton = button(this, "tableauRemoveButton", QStringLiteral("Убрать"), 100);
    tableauRemoveButton->OnClick = [this](QObject *sender) { removeButtonClick(sender); };
    tableauRemoveButton->setToolTip(
        QStringLiteral("Убрать последнюю карту (Backspace в пустом поле)"));
    second->addWidget(tableauRemoveButton);
    Zoom::addDesignSpacing(second, 4);
    tableauStateLabel = new TLabel(this, 14, ControlColor::Maroon);
    tableauStateLabel->setObjectName(QStringLiteral("tableauStateLabel"));
    tableauStateLabel->SetAutoSize(false);
    tableauStateLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    second->addWidget(tableauStateLabel, 1);
    // The captions of the two rows line up, and so do the fields after them.
    const int captionWidth =
        std::max(tableauLayoutLabel->sizeHint().width(), tableauCardLabel->sizeHint().width());
    Zoom::setDesignMinimumSize(tableauLayoutLabel, QSize(captionWidth, 0));
    Zoom::setDesignMinimumSize(tableauCardLabel, QSize(captionWidth, 0));

    // The table, its legend and the marks in words.
    auto *left = new QVBoxLayout;
    body->addLayout(left);
    Zoom::setDesignLayout(left, QMargins(), 5);
    m_table = new QGridLayout;
    left->addLayout(m_table);
    // The places keep their pitch when the legend under them is the wider.
    left->setAlignment(m_table, Qt::AlignLeft | Qt::AlignTop);
    Zoom::setDesignLayout(m_table, QMargins(), kPlaceSpacing);
    // Place i has its image in placeImages, its cell in m_cells and the card whose picture it
    // shows in m_pictured, all at index i, with 0 for no picture. The three lists must grow
    // together, since the rest of the page uses one index for all of them.
    for (int i = 0; i < kCardCount; ++i) {
        auto *image = new TImage(this);
        image->setObjectName(QStringLiteral("tableauPlace%1Image").arg(i + 1));
        image->SetStretch(true);
        image->SetEmptyFrame(true);
        image->SetClickable(true);
        image->SetClickableWhenEmpty(true);
        image->OnClick = [this](QObject *sender) { placeClick(sender); };
        image->installEventFilter(this);
        Zoom::setDesignFixedSize(image, kPicture);
        // 36 of the dearest pictures a folder may hold would keep 22 MiB to draw boxes this
        // small; each keeps what it can draw and print.
        image->SetKeptSize(kPicture);
        placeImages << image;
        m_pictured << 0;
        auto *cell = new QVBoxLayout;
        cell->addWidget(image);
        m_cells << cell;
        // A position for the time being, all in one row: arrange() at the end of the constructor
        // moves the cells to where the layout wants them. The image sits in a cell of its own so
        // that a top margin can be given to a place without changing the size of its picture.
        m_table->addLayout(cell, 0, i);
        Zoom::setDesignLayout(cell, QMargins(), 0);
    }
    auto *legend = new QGridLayout;
    left->addLayout(legend);
    Zoom::setDesignLayout(legend, QMargins(), 3);
    const QImage card = swatchCard();
    int entry = 0;
    for (const MarkStyle &style : kMarkStyles) {
        auto *swatch = new TImage(this);
        swatch->setObjectName(QStringLiteral("legend%1Image").arg(QLatin1StringView(style.name)));
        swatch->SetStretch(true);
        swatch->SetPicture(card, QString());
        swatch->SetMarks({style.mark});
        Zoom::setDesignFixedSize(swatch, kSwatch);
        legendImages << swatch;
        auto *label = new TLabel(this, 12, ControlColor::WindowText);
        label->setObjectName(QStringLiteral("legend%1Label").arg(QLatin1StringView(style.name)));
        label->SetCaption(QString::fromUtf16(style.legend));
        legendLabels << label;
        // A sample is only seen: the words beside it are read.
        swatch->setAccessibleName(label->Caption());
        // Four entries to a row, two grid columns to an entry, the sample and then its words.
        // Entry 5 goes to row 5 / 4 = 1, with the sample in column (5 % 4) * 2 = 2 and the label
        // in column 3.
        legend->addWidget(swatch, entry / 4, (entry % 4) * 2);
        legend->addWidget(label, entry / 4, (entry % 4) * 2 + 1, Qt::AlignVCenter);
        ++entry;
    }
    // Column 8 lies past the last label, in column 7, and holds nothing. It takes the spare width,
    // which would otherwise spread the samples apart.
    legend->setColumnStretch(8, 1);
    // Each column of the legend as wide as its longest words at the design's size, so that the
    // legend keeps its measure at every zoom.
    for (int column = 0; column < 4; ++column) {
        int width = 0;
        // Steps of four walk down one column of the legend: column 1 has labels 1 and 5, column 3
        // has label 3 alone, as there are seven in all.
        for (int i = column; i < legendLabels.size(); i += 4) {
            width = std::max(width, legendLabels.at(i)->sizeHint().width());
        }
        for (int i = column; i < legendLabels.size(); i += 4) {
            Zoom::setDesignMinimumSize(legendLabels.at(i), QSize(width + 2, 0));
        }
    }
    tableauMarks = new TMemo(this);
    tableauMarks->setObjectName(QStringLiteral("tableauMarks"));
    tableauMarks->SetFontHeight(12);
    tableauMarks->setAccessibleName(QStringLiteral("Отмеченные места"));
    Zoom::setDesignMinimumSize(tableauMarks, QSize(0, 36));
    left->addWidget(tableauMarks, 1);

    // The reading, the notes and the buttons that keep the reading.
    auto *right = new QVBoxLayout;
    body->addLayout(right, 1);
    Zoom::setDesignLayout(right, QMargins(), 3);
    tableauReading = new TMemo(this);
    tableauReading->setObjectName(QStringLiteral("tableauReading"));
    tableauReading->SetFontHeight(13);
    tableauReading->setAccessibleName(QStringLiteral("Чтение большого расклада"));
    right->addWidget(tableauReading, 3);
    Zoom::addDesignSpacing(right, 3);
    tableauNotesLabel = caption(this, "tableauNotesLabel", QStringLiteral("Заметки:"), 0);
    right->addWidget(tableauNotesLabel);
    tableauNotes = new TMemo(this);
    tableauNotes->setObjectName(QStringLiteral("tableauNotes"));
    tableauNotes->SetReadOnly(false);
    tableauNotes->SetMaxLength(JournalJson::kMaxNotesLength);
    tableauNotes->SetFontHeight(13);
    tableauNotes->setAccessibleName(QStringLiteral("Заметки"));
    tableauNotes->setPlaceholderText(QStringLiteral("что вы видите в раскладе и что сбылось"));
    tableauNotesLabel->setBuddy(tableauNotes);
    right->addWidget(tableauNotes, 1);
    Zoom::addDesignSpacing(right, 3);
    auto *actions = new QHBoxLayout;
    right->addLayout(actions);
    Zoom::setDesignLayout(actions, QMargins(), 6);
    actions->addStretch(1);
    tableauCopyButton = button(this, "tableauCopyButton", QStringLiteral("Копировать"), 112);
    tableauCopyButton->OnClick = [this](QObject *sender) { copyButtonClick(sender); };
    tableauCopyButton->setToolTip(QStringLiteral("Скопировать толкование расклада (Ctrl+Shift+C)"));
    actions->addWidget(tableauCopyButton);
    tableauPdfButton = button(this, "tableauPdfButton", QStringLiteral("Сохранить в PDF…"), 134);
    tableauPdfButton->OnClick = [this](QObject *sender) { pdfButtonClick(sender); };
    tableauPdfButton->setToolTip(QStringLiteral("Сохранить расклад с рисунками в файл PDF"));
    actions->addWidget(tableauPdfButton);
    tableauJournalButton = button(this, "tableauJournalButton", QStringLiteral("В дневник"), 100);
    tableauJournalButton->OnClick = [this](QObject *) { SaveToJournal(); };
    tableauJournalButton->setToolTip(QStringLiteral("Сохранить расклад в дневник (Ctrl+S)"));
    actions->addWidget(tableauJournalButton);

    QWidget *last = tableauLayout;
    for (QWidget *next :
         {static_cast<QWidget *>(querentComboBox), static_cast<QWidget *>(tableauDealButton),
          static_cast<QWidget *>(tableauClearButton), static_cast<QWidget *>(tableauQuestionEdit),
          static_cast<QWidget *>(tableauCards), static_cast<QWidget *>(tableauAddButton),
          static_cast<QWidget *>(tableauRemoveButton)}) {
        setTabOrder(last, next);
        last = next;
    }
    // All the images are chained in the order of places, though showPicked leaves one of them at a
    // time as a tab stop. Whichever that is, Tab then reaches it after «Убрать» and goes on from
    // it to the marks.
    for (TImage *image : std::as_const(placeImages)) {
        setTabOrder(last, image);
        last = image;
    }
    for (QWidget *next :
         {static_cast<QWidget *>(tableauMarks), static_cast<QWidget *>(tableauReading),
          static_cast<QWidget *>(tableauNotes), static_cast<QWidget *>(tableauCopyButton),
          static_cast<QWidget *>(tableauPdfButton), static_cast<QWidget *>(tableauJournalButton)}) {
        setTabOrder(last, next);
        last = next;
    }

    // Both questions are kept as replaceable functions, so the page can be driven without a
    // dialog. The window is looked up when the question is asked, not now, as the page may be put
    // into another window after it is built.
    AskPdfPath = [this](const QString &suggested) {
        return ReadingOutput::askPdfPath(window(), suggested);
    };
    AskSaveOver = [this] { return ReadingOutput::askSaveOver(window()); };
    ReadingOutput::addReadingKeys(
        this, [this] { SaveToJournal(); }, [this] { Undo(); });
    // A key may arrive at the combo box or at the line edit inside it, so both are watched and
    // eventFilter tests for both. The label is watched for changes of size and font, which alter
    // how the news of a saved PDF is shown.
    tableauCards->installEventFilter(this);
    tableauCards->lineEdit()->installEventFilter(this);
    tableauStateLabel->installEventFilter(this);
    // Must exist before the first showTableau() below, which reaches tell() through showState()
    // and stops this timer there. When it runs out, the ordinary state line comes back, but only
    // if the news of the PDF is still what the line shows.
    m_savedPdfTimer =
        ReadingOutput::savedPdfTimer(this, QStringLiteral("tableauSavedPdfTimer"), [this] {
            if (!m_savedPdf.isEmpty()) {
                showState();
            }
        });

    arrange();
    showTableau();
}

// Puts the same 36 cells where the present layout wants them, leaving pictures, marks and focus
// alone. Call it after the spread's layout has changed; what the places show is the work of
// showTableau(), which the callers run next.
void TableauPage::arrange()
{
    const Layout &layout = m_kept.spread().layout();
    const Tableau tableau(layout);
    // Every cell is taken out and left without a parent before the first is put back, because Qt
    // refuses to add a layout that still has a parent. The images belong to the page, so they live
    // through the move.
    for (QVBoxLayout *cell : std::as_const(m_cells)) {
        m_table->removeItem(cell);
        cell->setParent(nullptr);
    }
    for (int i = 0; i < m_cells.size(); ++i) {
        const Layout::Cell at = layout.cell(i);
        m_table->addLayout(m_cells.at(i), at.row, at.column, Qt::AlignLeft | Qt::AlignTop);
        // The row of fate stands a little apart from the table above it.
        Zoom::setDesignLayout(
            m_cells.at(i), QMargins(0, tableau.isFate(i) ? kFateGap - kPlaceSpacing : 0, 0, 0), 0);
    }
    // On a visible page the new geometry is applied at once, without waiting for the event loop; a
    // hidden page is laid out when it is shown. The calls name QWidget because the local variable
    // layout hides the method of that name.
    if (isVisible()) {
        QWidget::layout()->invalidate();
        QWidget::layout()->activate();
    }
}

// Gives -1 for anything that is not a place, and the callers count on it: eventFilter asks about
// every watched control that gets a key, and pick() refuses a negative place.
int TableauPage::placeOf(const QObject *control) const
{
    for (int i = 0; i < placeImages.size(); ++i) {
        if (placeImages.at(i) == control) {
            return i;
        }
    }
    return -1;
}

// Stops when the list already agrees with the spread. That also covers showLaid(), which sets the
// list after the layout has changed: a change reported from there finds the two equal and does not
// set the layout a second time.
void TableauPage::layoutChange(QObject *)
{
    const int entry = tableauLayout->ItemIndex();
    if (entry < 0 || entry >= offeredLayouts().size() ||
        offeredLayouts().at(entry) == m_kept.spread().layout()) {
        return;
    }
    m_kept.setLayout(offeredLayouts().at(entry));
    arrange();
    showTableau();
}

void TableauPage::querentChange(QObject *)
{
    const int entry = querentComboBox->ItemIndex();
    if (entry < 0 || entry >= int(std::size(kQuerents)) || kQuerents[entry] == m_significator) {
        return;
    }
    m_significator = kQuerents[entry];
    showTableau();
}

// A card that is not among the querents leaves the present choice as it is. The significator is
// set before the list, so that a change reported by the list finds them equal in querentChange and
// ends there. Faults in reading the files are noted but do not interrupt.
void TableauPage::RestoreSignificator(int card)
{
    const auto *found = std::find(std::begin(kQuerents), std::end(kQuerents), card);
    if (found == std::end(kQuerents)) {
        return;
    }
    m_significator = card;
    querentComboBox->SetItemIndex(int(found - std::begin(kQuerents)));
    showTableau(false, false);
}

void TableauPage::cardsChange(QObject *)
{
    showState();
}

// Enter and Backspace come here without regard to whether the buttons are enabled, so
// addButtonClick and removeButtonClick make their own checks. Key is a reference and is zeroed to
// mark the key as used; Backspace is left to the field while there is text in it to erase.
void TableauPage::cardsKeyDown(QObject *, int &Key)
{
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        Key = 0;
        addButtonClick(tableauCards);
    } else if (Key == Qt::Key_Backspace && tableauCards->Text().isEmpty()) {
        Key = 0;
        removeButtonClick(tableauCards);
    }
}

void TableauPage::addButtonClick(QObject *)
{
    // Item 11 is card 12. With no item chosen this is 0, and the text is tried as a line of
    // numbers.
    const int card = tableauCards->ItemIndex() + 1;
    if (!isCardNumber(card)) {
        layLine(tableauCards->Text());
        return;
    }
    // The card is tried on a copy, and m_kept gets the new spread only if it was taken. A refused
    // card leaves the table untouched, and showState() then says where that card already lies.
    Spread laid = m_kept.spread();
    if (!laid.lay(card)) {
        showState();
        return;
    }
    m_kept.lay(laid);
    // Emptied before the table is shown: with the card still chosen, showState() would report it
    // as already laid instead of naming the next place.
    tableauCards->SetItemIndex(-1);
    showTableau();
}

// Lays several cards in one go. With two cards on the table, "12 5 33" puts them on places 3, 4
// and 5, and m_kept receives the finished spread in a single call. A text that is not a line of
// numbers is passed over in silence, as it may be a name not yet complete.
void TableauPage::layLine(const QString &line)
{
    const std::optional<QList<int>> numbers = numbersIn(line);
    if (!numbers) {
        return;
    }
    // The whole line or nothing: a line with a fault is left in the field to be mended.
    Spread laid = m_kept.spread();
    for (const int card : *numbers) {
        if (!isCardNumber(card)) {
            tell(QStringLiteral("Карты с номером %1 нет: номера от 1 до 36").arg(card));
            return;
        }
        // Asks the spread as it was before the line, not the copy being filled, so that the two
        // kinds of repetition are told apart. In "12 5 12" the second 12 passes this test, is
        // refused by the copy, and is reported as standing twice in the line.
        if (const int at = m_kept.spread().placeOf(card); at >= 0) {
            tell(QStringLiteral("%1 уже лежит на месте %2").arg(cardName(card)).arg(at + 1));
            return;
        }
        // The deck has as many cards as the table places: a line of cards not laid yet fits.
        if (!laid.lay(card)) {
            tell(QStringLiteral("%1 в строке дважды").arg(cardName(card)));
            return;
        }
    }
    m_kept.lay(laid);
    tableauCards->SetItemIndex(-1);
    showTableau();
}

void TableauPage::removeButtonClick(QObject *)
{
    // Needed although the button is disabled on an empty table, because Backspace in the empty
    // field calls this directly.
    if (m_kept.spread().isEmpty()) {
        return;
    }
    m_kept.takeBack();
    showTableau();
}

// The pick is dropped along with the cards, and the faults already told are forgotten, so a file
// that still fails is reported again for the next tableau. The question and the notes stay in
// their fields.
void TableauPage::clearButtonClick(QObject *)
{
    m_kept.clear();
    m_picked = -1;
    m_reported.clear();
    showTableau();
}

// The picked place is kept, so its reading is made anew for the card that falls there. All
// pictures are read again, even where the same card returns to its place, and their faults may be
// told again.
void TableauPage::dealButtonClick(QObject *)
{
    m_kept.deal(*QRandomGenerator::system());
    m_reported.clear();
    showTableau(true);
}

void TableauPage::copyButtonClick(QObject *)
{
    if (ReadingOutput::copy(CurrentReading())) {
        tell(QStringLiteral("Чтение скопировано"));
    }
}

void TableauPage::placeClick(QObject *Sender)
{
    pick(placeOf(Sender));
}

// A click and an arrow key both end here. The cards have not changed, so pictures and the whole
// reading are left alone, and the texts read by the last showTableau() are used again. The faults
// come last because telling them throws.
void TableauPage::pick(int place)
{
    if (place < 0 || place >= m_kept.spread().places()) {
        return;
    }
    m_picked = place;
    placeImages.at(place)->setFocus(Qt::OtherFocusReason);
    QStringList errors;
    showPicked(errors);
    tellErrors(errors, true);
}

// The place one step away in the direction of the key, or -1 when there is none or the key is not
// an arrow. eventFilter needs both meanings of -1 and looks at the key again to tell them apart.
int TableauPage::step(int place, int key) const
{
    const Layout &layout = m_kept.spread().layout();
    const Layout::Cell at = layout.cell(place);
    switch (key) {
    case Qt::Key_Left:
        return layout.placeAt(at.row, at.column - 1);
    case Qt::Key_Right:
        return layout.placeAt(at.row, at.column + 1);
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // Checked before the search, so that going up from the first row or down from the last
        // gives no place.
        const int row = at.row + (key == Qt::Key_Up ? -1 : 1);
        if (row < 0 || row >= layout.rows()) {
            return -1;
        }
        // Into the short row of fate, and out of it, the nearest place of the next row.
        int nearest = -1;
        // If the next row holds places in columns 2 to 5 alone, Down from column 0 lands in column
        // 2 and from column 7 in column 5. A column directly below or above wins with distance 0;
        // of two equally near the left one is kept, since the comparison is strict.
        for (int column = 0; column < layout.columns(); ++column) {
            const int there = layout.placeAt(row, column);
            if (there >= 0 &&
                (nearest < 0 || std::abs(column - at.column) <
                                    std::abs(layout.cell(nearest).column - at.column))) {
                nearest = there;
            }
        }
        return nearest;
    }
    default:
        return -1;
    }
}

// Brings the list and the grid into line with a spread that m_kept has just replaced. The caller
// must copy the layout before that change: a reference into m_kept would already show the new one,
// and the cells would not be moved.
void TableauPage::showLaid(const Layout &before)
{
    tableauLayout->SetItemIndex(int(offeredLayouts().indexOf(m_kept.spread().layout())));
    if (!(m_kept.spread().layout() == before)) {
        arrange();
    }
}

void TableauPage::Undo()
{
    const Layout before = m_kept.spread().layout();
    const std::optional<KeptReading::Step> step = m_kept.undo();
    if (!step) {
        tell(QStringLiteral("Отменять нечего"));
        return;
    }
    // A step marked whole carries the question and the notes too, and they go back into their
    // fields. For any other step the fields are left alone, so words typed since are not lost by
    // taking back a card.
    if (step->whole) {
        tableauQuestionEdit->SetText(step->question);
        tableauNotes->SetText(step->notes);
    }
    showLaid(before);
    showTableau();
}

QString TableauPage::question() const
{
    return tableauQuestionEdit->Text().trimmed();
}

QString TableauPage::notes() const
{
    return tableauNotes->toPlainText();
}

void TableauPage::SaveToJournal()
{
    ReadingOutput::saveToJournal(m_kept, question(), notes(), AskSaveOver,
                                 [this](const QString &news) { tell(news); });
}

void TableauPage::ShowEntry(const JournalEntry &entry)
{
    const Layout before = m_kept.spread().layout();
    // Must come before the fields are overwritten, as it is given the words now in them along with
    // the entry that replaces them. The question is passed as typed, not trimmed as question()
    // would give it.
    m_kept.open(entry, offeredLayouts(), Caption(), tableauQuestionEdit->Text(), notes());
    tableauQuestionEdit->SetText(entry.question);
    tableauNotes->SetText(entry.notes);
    m_reported.clear();
    showLaid(before);
    showTableau(true);
    // Said after showTableau(), which ends in showState() and would replace this line with the one
    // about the next place.
    tell(QStringLiteral("Запись дневника от %1").arg(PlainText::dateTime(entry.created)));
}

std::optional<JournalEntry> TableauPage::Draft() const
{
    return m_kept.draft(question(), notes());
}

// When the draft is refused, nothing on the page has been touched yet. Otherwise it follows the
// path of ShowEntry, except that faults in the files are noted without an exception and no news is
// told.
bool TableauPage::RestoreDraft(const JournalEntry &draft)
{
    const Layout before = m_kept.spread().layout();
    if (!m_kept.restoreDraft(draft, offeredLayouts())) {
        return false;
    }
    tableauQuestionEdit->SetText(draft.question);
    tableauNotes->SetText(draft.notes);
    m_reported.clear();
    showLaid(before);
    showTableau(true, false);
    return true;
}

// Reads a card's text at most once between two clearings of m_descriptions, which showTableau()
// does at every change. The whole reading and the reading of a picked place both come through
// here, so they share one text and a fault is added once.
std::optional<QString> TableauPage::description(int card, QStringList &errors)
{
    const auto known = m_descriptions.constFind(card);
    if (known != m_descriptions.constEnd()) {
        return *known;
    }
    std::optional<QString> text;
    try {
        text = TextFile::readMemoText(m_paths.cardDescription(card));
    } catch (const Exception &e) {
        errors << e.message();
    }
    // A failure is kept as well, as an empty optional. Without that, each further request for the
    // card would read the file again and add the same error again.
    m_descriptions.insert(card, text);
    return text;
}

// With tell false the errors still go into m_reported, so a quiet restore also keeps them from
// being told later, until the set is cleared. The parameter hides the method tell() within this
// function.
void TableauPage::tellErrors(const QStringList &errors, bool tell)
{
    // Each fault is told once for the tableau: the next card laid reads the folder again, and a
    // file that still fails would otherwise interrupt every card laid after it. The faults a
    // change brings are told together, in one box: a deal over a damaged folder is one message.
    QStringList fresh;
    for (const QString &error : errors) {
        if (!m_reported.contains(error)) {
            m_reported.insert(error);
            fresh << error;
        }
    }
    if (tell && !fresh.isEmpty()) {
        // A whole folder gone is told by its first files and their count.
        constexpr qsizetype kNamed = 5;
        // Six errors are all named, as a line counting the one left over would take as much room
        // as the error itself. Seven become five names and "ещё файлов: 2"; the count is taken
        // before the list is cut.
        if (fresh.size() > kNamed + 1) {
            const qsizetype more = fresh.size() - kNamed;
            fresh.resize(kNamed);
            fresh << QStringLiteral("Не прочитано ещё файлов: %1").arg(more);
        }
        // Each on a line of its own, ended as the error box ends the last.
        for (qsizetype i = 0; i + 1 < fresh.size(); ++i) {
            fresh[i] = TApplication::ErrorText(fresh.at(i));
        }
        // Leaves by exception, so callers bring the page up to date first and do nothing
        // afterwards that must not be skipped.
        throw Exception(fresh.join(u'\n'));
    }
}

// Brings everything shown into line with m_kept: pictures, spoken names, the reading, the marks
// and the state line, in that order. Every change to the spread or the querent must end here. With
// allPictures the images are read again even where the card is the same; tell decides whether new
// faults are thrown at the end.
void TableauPage::showTableau(bool allPictures, bool tell)
{
    const QList<int> &cards = m_kept.spread().cards();
    QStringList errors;
    // Only the places whose card changed read their pictures: laying the 36th card decodes one
    // picture, not the whole deck again.
    QList<int> changed;
    QList<FilePath> files;
    for (int i = 0; i < placeImages.size(); ++i) {
        // 0 stands for an empty place, as in m_pictured. After the fifth card is taken back, place
        // 4 has 0 here against its old card there, so its picture is removed and nothing is read
        // for it.
        const int card = i < cards.size() ? cards.at(i) : 0;
        if (allPictures || card != m_pictured.at(i)) {
            placeImages.at(i)->SetPicture(QImage());
            m_pictured[i] = 0;
            if (card != 0) {
                changed << i;
                files << m_paths.cardPicture(card);
            }
        }
    }
    // Resampled for the small boxes as they decode, side by side.
    const QList<PictureLoader::Loaded> pictures =
        PictureLoader::loadAll(files, placeImages.first()->KeptBound());
    // files and changed were filled side by side, so result n belongs to place changed.at(n),
    // which need not be n itself.
    for (qsizetype n = 0; n < changed.size(); ++n) {
        const int place = changed.at(n);
        const PictureLoader::Loaded &loaded = pictures.at(n);
        if (loaded.error) {
            try {
                // The loader hands the failure over as a stored exception, and throwing it again
                // here is the way to get at its message. One bad picture adds a line to the errors
                // while the others are still set.
                std::rethrow_exception(loaded.error);
            } catch (const Exception &e) {
                errors << e.message();
            } catch (const std::exception &e) {
                errors << QString::fromLocal8Bit(e.what());
            }
        }
        // A picture that failed leaves its place empty; the card is still named there.
        placeImages.at(place)->SetPicture(loaded.picture);
        // Noted even when the picture failed, so that laying the next card does not try the same
        // file again. It is tried anew when the card changes or allPictures is set.
        m_pictured[place] = cards.at(place);
    }
    for (int i = 0; i < placeImages.size(); ++i) {
        placeImages.at(i)->setAccessibleName(
            houseName(i) + QStringLiteral(": ") +
            (i < cards.size() ? cardName(cards.at(i)) : QStringLiteral("пусто")));
    }
    // Emptied at every change so that edited texts are seen. The reading and then the pick fill it
    // again, and pick() goes on using it until the next change.
    m_descriptions.clear();
    m_reading = TableauReading::build(m_kept.spread(), m_significator,
                                      [&](int card) { return description(card, errors); });
    showPicked(errors);
    showState();
    tellErrors(errors, tell);
}

// Works out the picked place's reading and puts its marks on the table and its words in the two
// memos. It joins them to m_reading, so showTableau() must have built that first. Errors are
// collected for the caller, who decides whether to tell them.
void TableauPage::showPicked(QStringList &errors)
{
    if (m_picked >= m_kept.spread().places()) {
        m_picked = -1;
    }
    m_placeReading =
        m_picked >= 0 ? TableauReading::place(m_kept.spread(), m_picked,
                                              [&](int card) { return description(card, errors); })
                      : TableauReading::PlaceReading{};
    const TableauReading::Marks &marks = m_placeReading.marks;
    // Each number is an index both into kMarkStyles and into relations below; 0 is the picked
    // place, hence the empty first string there. The pointers lead into m_placeReading, which must
    // not be assigned again while they are in use.
    const QList<std::pair<const QList<int> *, int>> groups = {
        {&marks.around, 1},    {&marks.row, 2},     {&marks.column, 3},
        {&marks.diagonals, 4}, {&marks.knights, 5}, {&marks.mirrors, 6}};
    const QStringList relations = {QString(),
                                   QStringLiteral("сосед"),
                                   QStringLiteral("в ряду"),
                                   QStringLiteral("в столбце"),
                                   QStringLiteral("на диагонали"),
                                   QStringLiteral("ходом коня"),
                                   QStringLiteral("в зеркале")};
    for (int i = 0; i < placeImages.size(); ++i) {
        QList<TImage::Mark> shown;
        QStringList told;
        if (i == m_picked) {
            shown << kPickedMark;
            told << QStringLiteral("выбрано");
        }
        // A place may stand in several lists and gets a mark for each: one found in both around
        // and row shows a frame and a bar and is described as «сосед, в ряду». A place in none
        // gets an empty list, which takes away the marks of the former pick.
        for (const auto &[places, style] : groups) {
            if (places->contains(i)) {
                shown << kMarkStyles[style].mark;
                told << relations.at(style);
            }
        }
        placeImages.at(i)->SetMarks(shown);
        // Tab comes to the table once, at the picked place; the arrows go on from there.
        placeImages.at(i)->SetTabStop(i == std::max(m_picked, 0));
        // A reader who cannot see the marks hears them with the place.
        placeImages.at(i)->setAccessibleDescription(
            i == m_picked && !m_placeReading.marksText.isEmpty()
                ? QStringLiteral("выбрано; ") + m_placeReading.marksText
                : told.join(QStringLiteral(", ")));
    }
    QString marksText;
    if (m_picked < 0) {
        marksText = m_kept.spread().isEmpty()
                        ? QString()
                        : QStringLiteral("Выберите место на столе щелчком или клавишами со "
                                         "стрелками: здесь будет сказано, какие места с ним "
                                         "связаны.");
    } else if (m_placeReading.marksText.isEmpty()) {
        // A place can be picked before a card lies on it. It is then called empty, while a laid
        // card with no related places is said to have none yet.
        marksText = QStringLiteral("%1: %2").arg(
            houseName(m_picked), m_picked < m_kept.spread().cards().size()
                                     ? QStringLiteral("с этим местом ещё ничего не связано")
                                     : QStringLiteral("пусто"));
    } else {
        marksText = QStringLiteral("%1: %2.").arg(houseName(m_picked), m_placeReading.marksText);
    }
    // Setting a text again would send the reader back to its beginning, so both memos are left
    // alone when the words are the same.
    if (tableauMarks->toPlainText() != marksText) {
        tableauMarks->SetText(marksText);
    }
    const QString text = PlainText::of(shownReading());
    if (tableauReading->toPlainText() != text) {
        tableauReading->SetText(text);
    }
}

// What the reading memo shows, and what wholeReading() takes for copying and printing, so a picked
// place is part of those too. Sections with a title and no text serve as headings between the two
// parts; with nothing picked the tableau's sections stand alone.
Reading TableauPage::shownReading() const
{
    if (m_reading.isEmpty()) {
        return {};
    }
    Reading reading;
    reading.title = m_reading.title;
    if (!m_placeReading.reading.isEmpty()) {
        // The picked place first, under its own title, then the tableau around the querent.
        reading.sections << Reading::Section{m_placeReading.reading.title, {}};
        reading.sections << m_placeReading.reading.sections;
        reading.sections << Reading::Section{QStringLiteral("Весь расклад"), {}};
    }
    reading.sections << m_reading.sections;
    return reading;
}

// Sets the buttons and the state line from the spread and the card field. «Добавить» is enabled
// for any line of numbers while there is room, without looking at the numbers: layLine checks them
// and says what is wrong.
void TableauPage::showState()
{
    const int card = tableauCards->ItemIndex() + 1;
    const int at = isCardNumber(card) ? m_kept.spread().placeOf(card) : -1;
    const bool line = !isCardNumber(card) && numbersIn(tableauCards->Text()).has_value();
    tableauAddButton->setEnabled(!m_kept.spread().isFull() &&
                                 ((isCardNumber(card) && at < 0) || line));
    tableauRemoveButton->setEnabled(!m_kept.spread().isEmpty());
    tableauClearButton->setEnabled(!m_kept.spread().isEmpty());
    tableauCopyButton->setEnabled(!m_kept.spread().isEmpty());
    tableauPdfButton->setEnabled(!m_kept.spread().isEmpty());
    tableauJournalButton->setEnabled(!m_kept.spread().isEmpty());
    QString state;
    // Asked before whether the table is full, so on a full table a chosen card still tells where
    // it lies, which is the more useful answer.
    if (at >= 0) {
        state = QStringLiteral("%1 уже лежит на месте %2").arg(cardName(card)).arg(at + 1);
    } else if (m_kept.spread().isFull()) {
        state = QStringLiteral("Все места заняты");
    } else {
        // The number of cards laid is also the index of the next free place: with five cards down
        // next is 5, and the reader is told of place 6.
        const int next = int(m_kept.spread().cards().size());
        state = QStringLiteral("Следующая карта ляжет на место %1 из %2")
                    .arg(next + 1)
                    .arg(m_kept.spread().places());
    }
    tell(state);
}

// Any other news ends that of a saved PDF. With the path left in place or the timer running, a
// later resize or timeout would write over the line set here.
void TableauPage::tell(const QString &news)
{
    m_savedPdf.clear();
    m_savedPdfTimer->stop();
    if (tableauStateLabel->Caption() != news) {
        tableauStateLabel->SetCaption(news);
    }
}

// The wording depends on the label's font and width, so it is worked out again from m_savedPdf
// whenever either changes, not cut down from what the label shows now.
void TableauPage::showSavedPdf()
{
    // A screen reader hears the new text as the label's new name, once: the same text is not
    // set again as the line changes its size.
    const QString news = ReadingOutput::savedPdfNews(m_savedPdf, tableauStateLabel->fontMetrics(),
                                                     tableauStateLabel->width());
    if (tableauStateLabel->Caption() != news) {
        tableauStateLabel->SetCaption(news);
    }
}

bool TableauPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int place = placeOf(watched);
        // The keypad flag is ignored because arrows may carry it, on the number pad above all.
        // With Ctrl, Shift or Alt held the key is not taken here.
        if (place >= 0 && place < m_kept.spread().places() &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            const int next = step(place, key->key());
            if (next >= 0) {
                // pick() can throw the faults it finds, and so can Undo() below, and an exception
                // must not pass through Qt's event handling. Both are therefore run by Dispatch
                // and not called straight from the filter.
                TApplication::Dispatch([this, next] { pick(next); });
                return true;
            }
            if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
                key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
                // At the table's edge the pick stays where it is.
                return true;
            }
        }
        // With text in the card field, undo stays with the field and its own typing; with the
        // field empty, the same key takes back the last step on the table.
        if ((watched == tableauCards || watched == tableauCards->lineEdit()) &&
            key->matches(QKeySequence::Undo) && tableauCards->Text().isEmpty()) {
            TApplication::Dispatch([this] { Undo(); });
            return true;
        }
    }
    if (watched == tableauStateLabel && !m_savedPdf.isEmpty() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)) {
        showSavedPdf();
    }
    return TTabSheet::eventFilter(watched, event);
}

// The one source for copying, printing and the PDF, so the three agree. It adds the question, the
// notes and the time kept for the spread to what the page shows at the moment.
Reading TableauPage::wholeReading() const
{
    return ReadingOutput::whole(shownReading(), question(), m_kept.keptCreated(), notes());
}

QString TableauPage::CurrentReading() const
{
    return PlainText::of(wholeReading());
}

// Null on an empty table, which the caller must check. The pictures come from the place images, so
// they are the ones now on the table.
std::unique_ptr<QTextDocument> TableauPage::PrintedDocument() const
{
    const Spread &spread = m_kept.spread();
    if (spread.isEmpty()) {
        return nullptr;
    }
    return ReadingOutput::document(wholeReading(), spread, placeImages);
}

void TableauPage::pdfButtonClick(QObject *)
{
    const Spread &spread = m_kept.spread();
    if (spread.isEmpty() || !AskPdfPath) {
        return;
    }
    const QString path = ReadingOutput::pdfPath(AskPdfPath, QStringLiteral("Большой расклад.pdf"));
    // An empty path means that no file was chosen, and the state line keeps what it said.
    if (path.isEmpty()) {
        return;
    }
    ReadingOutput::writePdf(path, wholeReading(), spread, placeImages);
    // Set after the writing, so a failure that throws leaves no news of success. It is set here
    // and not through tell(), which would clear the path and so stop the line from being fitted
    // again when its size changes.
    m_savedPdf = path;
    showSavedPdf();
    // The news goes after a while, or at the next change, whichever comes first.
    m_savedPdfTimer->start();
}
