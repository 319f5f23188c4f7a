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
#include "reading/PlainText.h"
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
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRandomGenerator>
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
// several rows beside it.
constexpr int kTop = 64;
constexpr int kBottom = 464;
constexpr int kPitch = 86;
constexpr int kCaptionHeight = 32;
constexpr QSize kLinePicture{80, 104};
constexpr QSize kRowsPicture{72, 94};
constexpr int kRowPitch = 128;

QString placeName(int place)
{
    return QStringLiteral("Место %1").arg(place + 1);
}

} // namespace

SpreadPage::SpreadPage(QWidget *parent, const DataPaths &paths, Journal &journal)
    // A line of three until the reader chooses another layout.
    : TTabSheet(parent), m_paths(paths), m_journal(journal), m_spread(Layout::line(3))
{
    Label5 = place(new TLabel(this, 16, ControlColor::Red), "Label5", 8, 6, 70, 20);
    Label5->SetCaption(QStringLiteral("Расклад:"));
    QStringList layouts;
    for (const Layout &layout : offeredLayouts()) {
        layouts << layout.name();
    }
    layoutComboBox = place(new TComboBox(this), "layoutComboBox", 84, 5, 166, 21);
    layoutComboBox->SetItems(layouts);
    layoutComboBox->SetItemIndex(int(offeredLayouts().indexOf(m_spread.layout())));
    layoutComboBox->SetDropDownCount(int(layouts.size()));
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

    const int placeCount = mostPlaces();
    for (int i = 0; i < placeCount; ++i) {
        const QByteArray name = QByteArrayLiteral("place") + QByteArray::number(i + 1);
        TImage *image = place(new TImage(this), (name + "Image").constData(), 0, 0, 0, 0);
        image->SetStretch(true);
        image->SetEmptyFrame(true);
        image->SetClickable(true);
        image->OnClick = [this](QObject *sender) { placeClick(sender); };
        placeImages << image;
        TLabel *caption = place(new TLabel(this, 12, ControlColor::WindowText),
                                (name + "Label").constData(), 0, 0, 0, 0);
        caption->SetAutoSize(false);
        caption->SetAlignment(Qt::AlignHCenter);
        placeLabels << caption;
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
        QFileDialog dialog(window());
        ConfigurePdfDialog(dialog, suggested);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    // The state line follows the zoom: a file's name is shortened anew for the line's width.
    stateLabel->installEventFilter(this);

    arrange();
    // An empty spread reads no file.
    showSpread();
}

void SpreadPage::arrange()
{
    const Layout &layout = m_spread.layout();
    // A line stands in the middle of the page; a layout of several rows at its left, the
    // reading beside it.
    const bool oneRow = layout.rows() == 1;
    const QSize picture = oneRow ? kLinePicture : kRowsPicture;
    const int width = layout.columns() * kPitch;
    const int left = oneRow ? (782 - width) / 2 : 8;
    for (int i = 0; i < placeImages.size(); ++i) {
        TImage *image = placeImages.at(i);
        TLabel *caption = placeLabels.at(i);
        const bool used = i < layout.places();
        image->setVisible(used);
        caption->setVisible(used);
        if (!used) {
            continue;
        }
        const Layout::Cell cell = layout.cell(i);
        const int x = left + cell.column * kPitch;
        const int y = kTop + cell.row * kRowPitch;
        Zoom::setDesignGeometry(
            image, QRect(x + (kPitch - picture.width()) / 2, y, picture.width(), picture.height()));
        Zoom::setDesignGeometry(caption,
                                QRect(x, y + picture.height() + 2, kPitch, kCaptionHeight));
    }
    if (oneRow) {
        const int top = kTop + kLinePicture.height() + 2 + kCaptionHeight + 6;
        Zoom::setDesignGeometry(Memo2, QRect(8, top, 768, kBottom - top));
    } else {
        const int beside = left + width + 10;
        Zoom::setDesignGeometry(Memo2, QRect(beside, kTop, 776 - beside, kBottom - kTop));
    }
}

void SpreadPage::layoutComboBoxChange(QObject *)
{
    const int entry = layoutComboBox->ItemIndex();
    if (entry < 0 || entry >= offeredLayouts().size()) {
        return;
    }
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
    m_savedPdf.clear();
    stateLabel->SetCaption(state);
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
    if (watched == stateLabel && !m_savedPdf.isEmpty() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)) {
        showSavedPdf();
    }
    return TTabSheet::eventFilter(watched, event);
}

QString SpreadPage::CurrentReading() const
{
    return PlainText::of(m_reading);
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
        ReadingDocument::build(m_reading, m_spread, pictures, ControlFont::font(13));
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

void SpreadPage::ShowEntry(const JournalEntry &) {}
