// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "pages/SpreadPage.h"

#include "core/Exception.h"
#include "core/TextFile.h"
#include "deck/CardNames.h"
#include "deck/DataPaths.h"
#include "export/PdfFile.h"
#include "imaging/PictureLoader.h"
#include "reading/SpreadReading.h"
#include "toolkit/ControlFont.h"
#include "toolkit/Place.h"
#include "toolkit/TButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TMemo.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

namespace {

// The layouts in the order of their list: lines of 2 to 9, then the square.
constexpr int kSquareEntry = Spread::kMaxPlaces - Spread::kMinLine + 1;
constexpr int kDefaultEntry = 1;

// The places' design: a line's pictures in one row above the reading, a square's beside it.
constexpr int kTop = 64;
constexpr int kPitch = 86;
constexpr int kCaptionHeight = 32;
constexpr QSize kLinePicture{80, 104};
constexpr QSize kSquarePicture{72, 94};
constexpr int kSquareRowPitch = 128;

Spread layoutAt(int entry)
{
    return entry == kSquareEntry ? Spread(Spread::Shape::Square)
                                 : Spread(Spread::Shape::Line, Spread::kMinLine + entry);
}

QString placeName(int place)
{
    return QStringLiteral("Место %1").arg(place + 1);
}

} // namespace

SpreadPage::SpreadPage(QWidget *parent, const DataPaths &paths)
    : TTabSheet(parent), m_paths(paths), m_spread(layoutAt(kDefaultEntry))
{
    Label5 = place(new TLabel(this, 16, ControlColor::Red), "Label5", 8, 6, 70, 20);
    Label5->SetCaption(QStringLiteral("Расклад:"));
    QStringList layouts;
    for (int entry = 0; entry <= kSquareEntry; ++entry) {
        layouts << layoutAt(entry).name();
    }
    layoutComboBox = place(new TComboBox(this), "layoutComboBox", 84, 5, 166, 21);
    layoutComboBox->SetItems(layouts);
    layoutComboBox->SetItemIndex(kDefaultEntry);
    layoutComboBox->SetDropDownCount(kSquareEntry + 1);
    layoutComboBox->SetItemHeight(13);
    layoutComboBox->SetCaption(QStringLiteral("Расклад"));
    layoutComboBox->OnChange = [this](QObject *sender) { layoutComboBoxChange(sender); };

    dealButton =
        place(new TButton(this, QStringLiteral("Разложить")), "dealButton", 258, 4, 100, 23);
    dealButton->OnClick = [this](QObject *sender) { dealButtonClick(sender); };
    clearButton =
        place(new TButton(this, QStringLiteral("Очистить")), "clearButton", 364, 4, 100, 23);
    clearButton->OnClick = [this](QObject *sender) { clearButtonClick(sender); };
    copyButton =
        place(new TButton(this, QStringLiteral("Копировать")), "copyButton", 524, 4, 112, 23);
    copyButton->OnClick = [this](QObject *sender) { copyButtonClick(sender); };
    pdfButton =
        place(new TButton(this, QStringLiteral("Сохранить в PDF…")), "pdfButton", 642, 4, 134, 23);
    pdfButton->OnClick = [this](QObject *sender) { pdfButtonClick(sender); };

    Label6 = place(new TLabel(this, 16, ControlColor::Red), "Label6", 8, 34, 70, 20);
    Label6->SetCaption(QStringLiteral("Карта:"));
    QStringList entries;
    for (int n = 1; n <= kCardCount; ++n) {
        entries << cardEntry(n);
    }
    spreadCards = place(new TComboBox(this), "spreadCards", 84, 33, 166, 21);
    spreadCards->SetItems(entries);
    spreadCards->SetItemIndex(-1);
    spreadCards->SetHint(QStringLiteral("номер или название"));
    spreadCards->SetDropDownCount(kCardCount);
    spreadCards->SetItemHeight(13);
    spreadCards->SetCaption(QStringLiteral("Карта для расклада"));
    spreadCards->OnChange = [this](QObject *sender) { spreadCardsChange(sender); };
    spreadCards->OnKeyDown = [this](QObject *sender, int &key) { spreadCardsKeyDown(sender, key); };

    addButton = place(new TButton(this, QStringLiteral("Добавить")), "addButton", 258, 32, 100, 23);
    addButton->OnClick = [this](QObject *sender) { addButtonClick(sender); };
    removeButton =
        place(new TButton(this, QStringLiteral("Убрать")), "removeButton", 364, 32, 100, 23);
    removeButton->OnClick = [this](QObject *sender) { removeButtonClick(sender); };

    stateLabel = place(new TLabel(this, 14, ControlColor::Maroon), "stateLabel", 474, 36, 302, 18);
    // The line ends at the page's edge whatever it says.
    stateLabel->SetAutoSize(false);

    for (int i = 0; i < Spread::kMaxPlaces; ++i) {
        const QByteArray image = QByteArrayLiteral("place") + QByteArray::number(i + 1);
        placeImages[size_t(i)] = place(new TImage(this), (image + "Image").constData(), 0, 0, 0, 0);
        placeImages[size_t(i)]->SetStretch(true);
        placeImages[size_t(i)]->SetEmptyFrame(true);
        placeImages[size_t(i)]->SetClickable(true);
        placeImages[size_t(i)]->OnClick = [this](QObject *sender) { placeClick(sender); };
        TLabel *caption = place(new TLabel(this, 12, ControlColor::WindowText),
                                (image + "Label").constData(), 0, 0, 0, 0);
        caption->SetAutoSize(false);
        caption->SetAlignment(Qt::AlignHCenter);
        placeLabels[size_t(i)] = caption;
    }

    Memo2 = place(new TMemo(this), "Memo2", 0, 0, 0, 0);
    // The reading is what the page is for: it is lettered larger than the window.
    Memo2->SetFontHeight(13);
    Memo2->setAccessibleName(QStringLiteral("Чтение расклада"));

    QWidget *order[] = {layoutComboBox, spreadCards, addButton,
                        removeButton,   clearButton, dealButton};
    for (size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    QWidget *last = dealButton;
    for (TImage *image : placeImages) {
        setTabOrder(last, image);
        last = image;
    }
    setTabOrder(last, Memo2);
    setTabOrder(Memo2, copyButton);
    setTabOrder(copyButton, pdfButton);

    AskPdfPath = [this](const QString &suggested) {
        return QFileDialog::getSaveFileName(window(), QStringLiteral("Сохранить расклад в PDF"),
                                            suggested, QStringLiteral("Документ PDF (*.pdf)"));
    };

    arrange();
    // An empty spread reads no file.
    showSpread();
}

void SpreadPage::arrange()
{
    const bool square = m_spread.shape() == Spread::Shape::Square;
    const QSize picture = square ? kSquarePicture : kLinePicture;
    const int columns = m_spread.columns();
    // A line stands in the middle of the page; the square at its left, the reading beside it.
    const int left = square ? 8 : (782 - columns * kPitch) / 2;
    for (int i = 0; i < Spread::kMaxPlaces; ++i) {
        TImage *image = placeImages[size_t(i)];
        TLabel *caption = placeLabels[size_t(i)];
        const bool used = i < m_spread.places();
        image->setVisible(used);
        caption->setVisible(used);
        if (!used) {
            continue;
        }
        const int x = left + (i % columns) * kPitch;
        const int y = kTop + (i / columns) * kSquareRowPitch;
        Zoom::setDesignGeometry(
            image, QRect(x + (kPitch - picture.width()) / 2, y, picture.width(), picture.height()));
        Zoom::setDesignGeometry(caption,
                                QRect(x, y + picture.height() + 2, kPitch, kCaptionHeight));
    }
    if (square) {
        Zoom::setDesignGeometry(Memo2, QRect(8 + 3 * kPitch + 10, kTop, 776 - 276, 400));
    } else {
        const int top = kTop + kLinePicture.height() + 2 + kCaptionHeight + 6;
        Zoom::setDesignGeometry(Memo2, QRect(8, top, 768, 464 - top));
    }
}

void SpreadPage::layoutComboBoxChange(QObject *)
{
    const int entry = layoutComboBox->ItemIndex();
    if (entry < 0) {
        return;
    }
    const Spread layout = layoutAt(entry);
    m_spread.setLayout(layout.shape(), layout.places());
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
    if (!m_spread.lay(card)) {
        showState();
        return;
    }
    // The field is ready for the next card at once.
    spreadCards->SetItemIndex(-1);
    showSpread();
}

void SpreadPage::removeButtonClick(QObject *)
{
    if (m_spread.takeBack()) {
        showSpread();
    }
}

void SpreadPage::clearButtonClick(QObject *)
{
    m_spread.clear();
    m_reported.clear();
    showSpread();
}

void SpreadPage::dealButtonClick(QObject *)
{
    m_spread.deal(*QRandomGenerator::system());
    m_reported.clear();
    showSpread();
}

void SpreadPage::copyButtonClick(QObject *)
{
    const QString text = CurrentReading();
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
        stateLabel->SetCaption(QStringLiteral("Чтение скопировано"));
    }
}

void SpreadPage::placeClick(QObject *Sender)
{
    for (int i = 0; i < m_spread.cards().size(); ++i) {
        if (placeImages[size_t(i)] == Sender && OnOpenCard) {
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

void SpreadPage::showSpread()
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
        TImage *image = placeImages[size_t(i)];
        TLabel *caption = placeLabels[size_t(i)];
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
    const QString reading = SpreadReading::build(m_spread, [&](int card) -> std::optional<QString> {
        QString error;
        const QString text = readDescription(card, error);
        if (!error.isEmpty()) {
            errors << error;
            return std::nullopt;
        }
        return text;
    });
    Memo2->SetText(reading);
    showState();
    // Each fault is told once: laying the next card reads the folder again, and a file that
    // still fails would otherwise interrupt every card laid after it.
    for (const QString &error : std::as_const(errors)) {
        if (!m_reported.contains(error)) {
            m_reported.insert(error);
            throw Exception(error);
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
    stateLabel->SetCaption(state);
}

QString SpreadPage::CurrentReading() const
{
    return m_spread.isEmpty() ? QString() : Memo2->toPlainText();
}

QTextDocument *SpreadPage::document() const
{
    auto *document = new QTextDocument;
    // A printed page measures type in points: a font sized in pixels would shrink to the
    // printer's pixels.
    QFont font = ControlFont::font(13);
    font.setPointSizeF(10.5);
    document->setDefaultFont(font);
    // The reading's sections stand apart by an empty line; the first is its title, each other
    // opens with its heading.
    const QStringList sections = Memo2->toPlainText().split(QStringLiteral("\n\n"));
    QTextCursor cursor(document);
    QTextCharFormat title;
    title.setFontPointSize(15);
    title.setFontWeight(QFont::Bold);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setBottomMargin(8);
    cursor.setBlockFormat(centred);
    cursor.insertText(sections.value(0), title);
    const int columns = m_spread.columns();
    const int rows = (m_spread.places() + columns - 1) / columns;
    // Nine in a row must fit the width of a printed page; fewer are shown larger.
    const QSize size = columns > 5 ? QSize(64, 83) : QSize(96, 125);
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellPadding(4);
    format.setAlignment(Qt::AlignHCenter);
    QTextTable *table = cursor.insertTable(rows, columns, format);
    QTextCharFormat caption;
    caption.setFontPointSize(8);
    for (int i = 0; i < m_spread.places(); ++i) {
        QTextCursor cell = table->cellAt(i / columns, i % columns).firstCursorPosition();
        QTextBlockFormat middle;
        middle.setAlignment(Qt::AlignHCenter);
        cell.setBlockFormat(middle);
        const QImage &picture = placeImages[size_t(i)]->Picture();
        if (!picture.isNull()) {
            const QUrl url(QStringLiteral("place%1").arg(i + 1));
            document->addResource(QTextDocument::ImageResource, url, picture);
            QTextImageFormat image;
            image.setName(url.toString());
            image.setWidth(size.width());
            image.setHeight(size.height());
            cell.insertImage(image);
            cell.insertBlock(middle);
        }
        QString text = placeName(i);
        if (i < m_spread.cards().size()) {
            text += QChar::LineSeparator + cardName(m_spread.cards().at(i));
        }
        cell.insertText(text, caption);
    }
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat paragraph;
    paragraph.setTopMargin(3);
    QTextBlockFormat heading;
    heading.setTopMargin(12);
    heading.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (qsizetype i = 1; i < sections.size(); ++i) {
        const QStringList lines = sections.at(i).split(u'\n');
        for (qsizetype j = 0; j < lines.size(); ++j) {
            cursor.insertBlock(j == 0 ? heading : paragraph);
            cursor.insertText(lines.at(j), j == 0 ? bold : QTextCharFormat());
        }
    }
    return document;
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
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".pdf");
    }
    const std::unique_ptr<QTextDocument> pdf(document());
    PdfFile::Write(path, *pdf, m_spread.name());
    stateLabel->SetCaption(QStringLiteral("Файл PDF сохранён"));
}
