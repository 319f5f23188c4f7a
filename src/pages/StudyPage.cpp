// SPDX-FileCopyrightText: 2027 The Torival developers
// SPDX-License-Identifier: MIT

#include "pages/StudyPage.h"

#include "core/Exception.h"
#include "core/TextFile.h"
#include "deck/CardNames.h"
#include "deck/DataPaths.h"
#include "imaging/PictureLoader.h"
#include "journal/JournalDatabase.h"
#include "reading/SpreadReading.h"
#include "study/StudyProgress.h"
#include "study/StudyStore.h"
#include "toolkit/ControlFont.h"
#include "toolkit/TApplication.h"
#include "toolkit/TBarChart.h"
#include "toolkit/TButton.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TChoiceButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TStaticText.h"
#include "toolkit/Zoom.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QProgressBar>
#include <QShowEvent>
#include <QStackedWidget>

#include <algorithm>

namespace {

// «сегодня», «завтра», then the weekday: the names under the columns of the days to come.
QString dayName(const QDate &day, const QDate &today)
{
    // The locale is fixed rather than taken from the system, so the weekday stays Russian beside
    // the fixed «сегодня» and «завтра». Being static, it is built once, at the first call.
    static const QLocale russian(QLocale::Russian, QLocale::Russia);
    // Counts calendar days from today to the day named: 0 gives «сегодня», 1 gives «завтра», and
    // any other distance falls through to the weekday.
    const qint64 ahead = today.daysTo(day);
    if (ahead == 0) {
        return QStringLiteral("сегодня");
    }
    if (ahead == 1) {
        return QStringLiteral("завтра");
    }
    // The weekday alone: every column keeps its name at the chart's width.
    return russian.toString(day, QStringLiteral("ddd"));
}

// The grades of a question recalled, keys 1 to 4.
const QStringList &gradeNames()
{
    // The order is part of the meaning: choiceClick turns a button's index plus one into the
    // grade, so «Снова» at index 0 is recorded as grade 1 and «Легко» at index 3 as grade 4.
    // Reordering the names would record other grades than the buttons say.
    static const QStringList names{QStringLiteral("Снова"), QStringLiteral("Трудно"),
                                   QStringLiteral("Хорошо"), QStringLiteral("Легко")};
    return names;
}

// Makes a red heading that belongs to `parent`, which deletes it in the end. Putting it into a
// layout is left to the caller.
TLabel *caption(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new TLabel(parent, 16, ControlColor::Red);
    label->setObjectName(QString::fromLatin1(name));
    label->SetCaption(text);
    return label;
}

// Makes a drop-down list whose choices are fixed from the start. `said` is the wording that
// describes the list as a whole, apart from the label that stands beside it.
TComboBox *list(QWidget *parent, const char *name, const QStringList &items, const QString &said)
{
    auto *box = new TComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->SetItems(items);
    // The open list is as tall as its items need, up to 12 rows: seven values open seven rows,
    // while a longer list scrolls.
    box->SetDropDownCount(int(std::min<qsizetype>(items.size(), 12)));
    box->SetItemHeight(13);
    box->SetCaption(said);
    Zoom::setDesignMinimumSize(box, QSize(110, 21));
    return box;
}

// The texts keep the order of the values, so an index in the list is also an index in the values;
// CurrentChoice and RestoreChoice rely on that.
QStringList numbers(const QList<int> &values)
{
    QStringList texts;
    for (const int value : values) {
        texts << QString::number(value);
    }
    return texts;
}

// A card's picture with its number and its name left out: the deck's pictures hold both, the
// number in a medallion at the top and the name on a ribbon at the bottom, and the image between
// them in a round frame. The cut keeps that frame, a square in the middle of the card.
QImage withoutName(const QImage &picture)
{
    // A picture that could not be loaded comes here null and goes back null, so no rectangle is
    // worked out from a size of zero.
    if (picture.isNull()) {
        return picture;
    }
    // The side is taken from the width alone, which makes the cut a square whatever the height. A
    // picture of 300 by 500 gives a side of 229, cut from x = 35 and y = 76. The shares fit the
    // deck's own design, so pictures laid out otherwise would need other numbers.
    const int side = int(picture.width() * 0.764);
    return picture.copy(
        QRect((picture.width() - side) / 2, int(picture.height() * 0.153), side, side));
}

} // namespace

const QList<int> &StudyPage::NewPerDayValues()
{
    // The list shows these values by index. 10 has to stay among them: RestoreChoice falls back to
    // its index for a value it does not find, and without it the fallback would be -1.
    static const QList<int> values{0, 5, 10, 15, 20, 30, 50};
    return values;
}

const QList<int> &StudyPage::ReviewsPerDayValues()
{
    // As with the new questions, the value 100 has to stay here, since RestoreChoice looks up its
    // index as the fallback.
    static const QList<int> values{20, 50, 100, 200, 500, 1000};
    return values;
}

// Builds both panes at once and keeps them for the life of the page; a sitting later only switches
// between them and refills the widgets. The paths, the database and the store are held by the
// caller and must outlive the page. The question maker gets its texts through description(), so it
// shares the page's cache of them.
StudyPage::StudyPage(QWidget *parent, const DataPaths &paths, JournalDatabase &database,
                     StudyStore &store)
    : TTabSheet(parent), m_paths(paths), m_database(database), m_store(store),
      m_maker([this](int card) { return description(card); })
{
    // Two columns: what to study and how on the left, under it what the page has to say; on
    // the right the progress between sittings, and the sitting itself while it goes on.
    auto *columns = new QHBoxLayout;
    setDesignLayout(columns, QMargins(8, 5, 6, 6), 14);
    auto *left = new QVBoxLayout;
    // Stretch 0 here against 1 for the panes: room gained by widening the window goes to the
    // progress or the sitting, not to the choices.
    columns->addLayout(left, 0);
    Zoom::setDesignLayout(left, QMargins(), 4);

    topicsCaption = caption(this, "topicsCaption", QStringLiteral("Что учить"));
    left->addWidget(topicsCaption);
    const QList<StudyTopic> topics = StudyTopics::all();
    // The boxes follow the order of StudyTopics::all(), and CurrentChoice and RestoreChoice pair
    // them by the same index. The tab order below names six boxes one by one, so a topic added
    // there has to be added to it too.
    for (int i = 0; i < int(topics.size()); ++i) {
        auto *box = new TCheckBox(this, StudyTopics::title(topics.at(i)));
        box->setObjectName(QStringLiteral("studyTopic_") + StudyTopics::key(topics.at(i)));
        box->setToolTip(QStringLiteral("Включить эти вопросы в занятия"));
        box->OnClick = [this](QObject *sender) { choiceChange(sender); };
        left->addWidget(box);
        topicBoxes[size_t(i)] = box;
    }
    Zoom::addDesignSpacing(left, 4);

    auto *grid = new QGridLayout;
    left->addLayout(grid);
    Zoom::setDesignLayout(grid, QMargins(), 4);
    // Lays one line of the grid, the label left and the list right. The label comes in as a
    // reference to the pointer, so the member passed is filled in here. A change in the list goes
    // to choiceChange, as a change of the topic boxes does.
    const auto row = [this, grid](int at, TLabel *&label, const char *labelName,
                                  const QString &text, TComboBox *box) {
        label = new TLabel(this, 14, ControlColor::Maroon);
        label->setObjectName(QString::fromLatin1(labelName));
        label->SetCaption(text);
        // Ties the label to its list, so that the list is known by the label's text to assistive
        // tools as well.
        label->setBuddy(box);
        grid->addWidget(label, at, 0, Qt::AlignVCenter);
        grid->addWidget(box, at, 1);
        box->OnClick = [this](QObject *sender) { choiceChange(sender); };
    };
    // «все» takes index 0, which makes the index of every other entry the card's own number: index
    // 5 is card 5. CurrentChoice and RestoreChoice use the index as the card without converting
    // it.
    QStringList cards{QStringLiteral("все")};
    for (int n = 1; n <= kCardCount; ++n) {
        cards << cardEntry(n);
    }
    studyCards = list(this, "studyCards", cards, QStringLiteral("Вопросы о каких картах"));
    row(0, cardsLabel, "cardsLabel", QStringLiteral("Карты:"), studyCards);
    newPerDay = list(this, "newPerDay", numbers(NewPerDayValues()),
                     QStringLiteral("Сколько новых вопросов в день"));
    row(1, newLabel, "newLabel", QStringLiteral("Новых в день:"), newPerDay);
    reviewsPerDay = list(this, "reviewsPerDay", numbers(ReviewsPerDayValues()),
                         QStringLiteral("Сколько повторений в день, самое большее"));
    row(2, reviewsLabel, "reviewsLabel", QStringLiteral("Повторений:"), reviewsPerDay);
    // The order matters: index 1, «вспомнить», is what CurrentChoice reads as recall.
    answerMode = list(this, "answerMode",
                      {QStringLiteral("выбрать из четырёх"), QStringLiteral("вспомнить")},
                      QStringLiteral("Как отвечать"));
    row(3, modeLabel, "modeLabel", QStringLiteral("Отвечать:"), answerMode);
    Zoom::addDesignSpacing(left, 6);

    startButton = new TButton(this, QStringLiteral("Начать"));
    startButton->setObjectName(QStringLiteral("startButton"));
    startButton->setAccessibleDescription(QStringLiteral("Начать занятие"));
    startButton->OnClick = [this](QObject *sender) { startButtonClick(sender); };
    Zoom::setDesignMinimumSize(startButton, QSize(96, 23));
    startButton->setToolTip(QStringLiteral("Начать занятие с выбранными вопросами"));
    left->addWidget(startButton, 0, Qt::AlignLeft);
    Zoom::addDesignSpacing(left, 6);

    // What the page has to say: what today holds, how a sitting went, what is wrong with the
    // database.
    studyMessage = new TStaticText(this, 14, ControlColor::Maroon, Qt::AlignLeft);
    studyMessage->setObjectName(QStringLiteral("studyMessage"));
    studyMessage->setAccessibleDescription(QStringLiteral("Об учёбе"));
    // The width the text would like is ignored, so a long message wraps within the left column
    // instead of widening it at the cost of the panes.
    studyMessage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    Zoom::setDesignMinimumSize(studyMessage, QSize(230, 60));
    left->addWidget(studyMessage, 1);

    // Holds the progress and the sitting one over the other and shows one of them at a time.
    studyPanes = new QStackedWidget(this);
    studyPanes->setObjectName(QStringLiteral("studyPanes"));
    columns->addWidget(studyPanes, 1);

    // The progress: the counts, the days to come, the month gone.
    progressPane = new QWidget(studyPanes);
    progressPane->setObjectName(QStringLiteral("progressPane"));
    studyPanes->addWidget(progressPane);
    auto *progress = new QVBoxLayout(progressPane);
    Zoom::setDesignLayout(progress, QMargins(), 4);
    progress->addWidget(caption(progressPane, "progressCaption", QStringLiteral("Прогресс")));
    progressCounts = new TStaticText(progressPane, 14, ControlColor::WindowText, Qt::AlignLeft);
    progressCounts->setObjectName(QStringLiteral("progressCounts"));
    progressCounts->setAccessibleDescription(QStringLiteral("Сколько вопросов выучено"));
    progressCounts->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    Zoom::setDesignMinimumSize(progressCounts, QSize(0, 36));
    progress->addWidget(progressCounts);
    dueCaption = new TLabel(progressPane, 14, ControlColor::Maroon);
    dueCaption->setObjectName(QStringLiteral("dueCaption"));
    dueCaption->SetCaption(QStringLiteral("К повторению в ближайшие дни"));
    progress->addWidget(dueCaption);
    dueChart = new TBarChart(progressPane);
    dueChart->setObjectName(QStringLiteral("dueChart"));
    dueChart->setAccessibleName(QStringLiteral("Сколько вопросов к повторению в каждый день"));
    dueChart->SetColumnTitles(QStringLiteral("День"), QStringLiteral("Вопросов"));
    dueChart->SetColumns(true);
    // Shown when the chart is given no bars at all; showProgress hands over an empty list when all
    // the counts are zero.
    dueChart->SetEmptyText(QStringLiteral("В ближайшую неделю повторять нечего."));
    Zoom::setDesignMinimumSize(dueChart, QSize(300, 110));
    progress->addWidget(dueChart, 1);
    monthCaption = new TLabel(progressPane, 14, ControlColor::Maroon);
    monthCaption->setObjectName(QStringLiteral("monthCaption"));
    monthCaption->SetCaption(QStringLiteral("Ответы за 30 дней"));
    progress->addWidget(monthCaption);
    monthChart = new TBarChart(progressPane);
    monthChart->setObjectName(QStringLiteral("monthChart"));
    monthChart->setAccessibleName(QStringLiteral("Сколько ответов в каждый из 30 дней"));
    monthChart->SetColumnTitles(QStringLiteral("День"), QStringLiteral("Ответов"));
    monthChart->SetColumns(true);
    monthChart->SetEmptyText(QStringLiteral("За 30 дней ответов не было."));
    Zoom::setDesignMinimumSize(monthChart, QSize(300, 110));
    progress->addWidget(monthChart, 1);
    monthText = new TStaticText(progressPane, 13, ControlColor::WindowText, Qt::AlignLeft);
    monthText->setObjectName(QStringLiteral("monthText"));
    monthText->setAccessibleDescription(QStringLiteral("Как прошёл месяц"));
    monthText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    Zoom::setDesignMinimumSize(monthText, QSize(0, 34));
    progress->addWidget(monthText);

    // A sitting: where it is, the question with its pictures, the four answers, and once it is
    // answered the outcome with the right answer's card.
    sessionPane = new QWidget(studyPanes);
    sessionPane->setObjectName(QStringLiteral("sessionPane"));
    studyPanes->addWidget(sessionPane);
    auto *session = new QVBoxLayout(sessionPane);
    Zoom::setDesignLayout(session, QMargins(), 6);
    auto *top = new QHBoxLayout;
    session->addLayout(top);
    Zoom::setDesignLayout(top, QMargins(), 8);
    sessionProgress = new QProgressBar(sessionPane);
    sessionProgress->setObjectName(QStringLiteral("sessionProgress"));
    sessionProgress->setAccessibleName(QStringLiteral("Вопрос занятия"));
    Zoom::setDesignFont(sessionProgress, ControlFont::font(13));
    Zoom::setDesignMinimumSize(sessionProgress, QSize(160, 19));
    top->addWidget(sessionProgress, 1);
    stopButton = new TButton(sessionPane, QStringLiteral("Закончить"));
    stopButton->setObjectName(QStringLiteral("stopButton"));
    stopButton->setAccessibleDescription(QStringLiteral("Закончить занятие сейчас"));
    stopButton->OnClick = [this](QObject *sender) { stopButtonClick(sender); };
    Zoom::setDesignMinimumSize(stopButton, QSize(96, 23));
    stopButton->setToolTip(QStringLiteral("Закончить занятие сейчас"));
    top->addWidget(stopButton);

    auto *prompt = new QHBoxLayout;
    session->addLayout(prompt);
    Zoom::setDesignLayout(prompt, QMargins(), 6);
    // The boxes are made once for as many cards as a question may show. ask() hides those the
    // question does not need and changes the size of the first.
    for (size_t i = 0; i < promptImages.size(); ++i) {
        auto *image = new TImage(sessionPane);
        image->setObjectName(QStringLiteral("promptImage%1").arg(i + 1));
        image->SetStretch(true);
        // A picture cannot answer anything, so Tab passes it by and goes from answer to answer.
        image->SetTabStop(false);
        Zoom::setDesignFixedSize(image, QSize(72, 94));
        prompt->addWidget(image, 0, Qt::AlignTop);
        promptImages[i] = image;
    }
    promptText = new TStaticText(sessionPane, 17, ControlColor::Maroon, Qt::AlignLeft);
    promptText->setObjectName(QStringLiteral("promptText"));
    promptText->setAccessibleDescription(QStringLiteral("Вопрос"));
    promptText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Zoom::setDesignMinimumSize(promptText, QSize(160, 94));
    prompt->addWidget(promptText, 1);

    for (size_t i = 0; i < choiceButtons.size(); ++i) {
        auto *button = new TChoiceButton(sessionPane);
        button->setObjectName(QStringLiteral("choiceButton%1").arg(i + 1));
        button->SetMouseTip(QStringLiteral("Выбрать этот ответ (%1)").arg(i + 1));
        // A copy of the index for the handler to keep: the loop's counter is gone by the time a
        // button is clicked.
        const int index = int(i);
        button->OnClick = [this, index](QObject *) { choiceClick(index); };
        session->addWidget(button);
        choiceButtons[i] = button;
    }
    // Used when the answer is to be recalled. In that way of answering it stands in place of the
    // four buttons until it is pressed, and then they come back as grades.
    showAnswerButton = new TButton(sessionPane, QStringLiteral("Показать ответ"));
    showAnswerButton->setObjectName(QStringLiteral("showAnswerButton"));
    showAnswerButton->OnClick = [this](QObject *sender) { showAnswerButtonClick(sender); };
    Zoom::setDesignMinimumSize(showAnswerButton, QSize(130, 23));
    showAnswerButton->setToolTip(QStringLiteral("Показать ответ (пробел)"));
    session->addWidget(showAnswerButton, 0, Qt::AlignLeft);

    auto *outcome = new QHBoxLayout;
    session->addLayout(outcome, 1);
    Zoom::setDesignLayout(outcome, QMargins(), 6);
    answerImage = new TImage(sessionPane);
    answerImage->setObjectName(QStringLiteral("answerImage"));
    answerImage->SetStretch(true);
    answerImage->SetTabStop(false);
    Zoom::setDesignFixedSize(answerImage, QSize(54, 70));
    outcome->addWidget(answerImage, 0, Qt::AlignTop);
    auto *outcomeLines = new QVBoxLayout;
    outcome->addLayout(outcomeLines, 1);
    Zoom::setDesignLayout(outcomeLines, QMargins(), 2);
    outcomeText = new TStaticText(sessionPane, 16, ControlColor::Maroon, Qt::AlignLeft);
    outcomeText->setObjectName(QStringLiteral("outcomeText"));
    outcomeText->setAccessibleDescription(QStringLiteral("Ответ"));
    outcomeText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    Zoom::setDesignMinimumSize(outcomeText, QSize(0, 20));
    outcomeLines->addWidget(outcomeText);
    answerText = new TStaticText(sessionPane, 13, ControlColor::WindowText, Qt::AlignLeft);
    answerText->setObjectName(QStringLiteral("answerText"));
    answerText->setAccessibleDescription(QStringLiteral("Правильный ответ"));
    answerText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    outcomeLines->addWidget(answerText, 1);
    nextButton = new TButton(sessionPane, QStringLiteral("Дальше"));
    nextButton->setObjectName(QStringLiteral("nextButton"));
    nextButton->setAccessibleDescription(QStringLiteral("Следующий вопрос (Enter или пробел)"));
    nextButton->OnClick = [this](QObject *sender) { nextButtonClick(sender); };
    Zoom::setDesignMinimumSize(nextButton, QSize(96, 23));
    nextButton->setToolTip(QStringLiteral("Следующий вопрос (Enter или пробел)"));
    session->addWidget(nextButton, 0, Qt::AlignRight);

    // The order in which Tab goes: the choices on the left, the sitting from its question to
    // «Дальше», then the progress. Every widget named must exist by now, which is why this stands
    // after both panes are built.
    QWidget *order[] = {topicBoxes[0],    topicBoxes[1],    topicBoxes[2],    topicBoxes[3],
                        topicBoxes[4],    topicBoxes[5],    studyCards,       newPerDay,
                        reviewsPerDay,    answerMode,       startButton,      studyMessage,
                        stopButton,       promptText,       choiceButtons[0], choiceButtons[1],
                        choiceButtons[2], choiceButtons[3], showAnswerButton, outcomeText,
                        answerText,       nextButton,       progressCounts,   dueChart,
                        monthChart,       monthText};
    for (size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    // The page asks the time through this function alone, so that another clock can be put in its
    // place. It is set before RestoreChoice, which may lead to showProgress and so to now().
    CurrentTime = [] { return QDateTime::currentDateTime(); };
    RestoreChoice(Choice());
    studyPanes->setCurrentWidget(progressPane);
}

// Takes the digits a focused child lets through. They act during a sitting and without Shift, Ctrl
// or Alt; other keys go on to the base class.
void StudyPage::keyPressEvent(QKeyEvent *event)
{
    // Keys 1 to 4 answer wherever the keyboard is within the sitting, as a click on the answer:
    // the buttons leave a digit to the page.
    const int key = event->key() - Qt::Key_1;
    // Digits of the numeric keypad carry a modifier of their own. Taking it off lets them answer
    // like those of the top row.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (m_session && key >= 0 && key < 4 && modifiers == Qt::NoModifier) {
        TChoiceButton *button = choiceButtons[size_t(key)];
        // While the answer is still to be recalled the buttons are hidden, and a digit must not
        // grade what has not been shown. The key is swallowed all the same, so it does not wander
        // on to the base class during a sitting.
        if (button->isVisible() && button->isEnabled()) {
            button->click();
        }
        return;
    }
    TTabSheet::keyPressEvent(event);
}

// The one generator gives the number a sitting is planned with and is passed on to the making of
// each question, so seeding it anew affects both from the next draw on.
void StudyPage::SetSeed(quint32 seed)
{
    m_seed = seed;
    m_random.seed(seed);
}

// Reads the choice from the controls each time, with no copy kept beside them that could fall
// behind.
StudyPage::Choice StudyPage::CurrentChoice() const
{
    Choice choice;
    // A new Choice may come with topics already in it; they are dropped so that the ticked boxes
    // alone decide.
    choice.topics.clear();
    const QList<StudyTopic> topics = StudyTopics::all();
    for (int i = 0; i < int(topics.size()); ++i) {
        if (topicBoxes[size_t(i)]->Checked()) {
            choice.topics << topics.at(i);
        }
    }
    choice.card = studyCards->ItemIndex();
    // The second argument answers for a list with nothing selected, whose index lies outside the
    // values. Index 2, for one, gives 10 new questions a day.
    choice.newPerDay = NewPerDayValues().value(newPerDay->ItemIndex(), 10);
    choice.reviewsPerDay = ReviewsPerDayValues().value(reviewsPerDay->ItemIndex(), 100);
    choice.recall = answerMode->ItemIndex() == 1;
    return choice;
}

// Puts a choice into the controls, whatever it holds: a card that does not exist becomes «все»,
// and a number not offered becomes the default. With 12 new questions a day, indexOf gives -1 and
// the list is set to 10, at index 2.
void StudyPage::RestoreChoice(const Choice &choice)
{
    const QList<StudyTopic> topics = StudyTopics::all();
    for (int i = 0; i < int(topics.size()); ++i) {
        topicBoxes[size_t(i)]->SetChecked(choice.topics.contains(topics.at(i)));
    }
    studyCards->SetItemIndex(isCardNumber(choice.card) ? choice.card : 0);
    const qsizetype fresh = NewPerDayValues().indexOf(choice.newPerDay);
    newPerDay->SetItemIndex(int(fresh >= 0 ? fresh : NewPerDayValues().indexOf(10)));
    const qsizetype reviews = ReviewsPerDayValues().indexOf(choice.reviewsPerDay);
    reviewsPerDay->SetItemIndex(int(reviews >= 0 ? reviews : ReviewsPerDayValues().indexOf(100)));
    answerMode->SetItemIndex(choice.recall ? 1 : 0);
    // A page not shown gets its figures when it is brought to the front, through showEvent, and
    // one in a sitting gets them from finish().
    if (isVisible() && !m_session) {
        showProgress();
    }
}

QDateTime StudyPage::now() const
{
    return CurrentTime();
}

void StudyPage::showEvent(QShowEvent *event)
{
    TTabSheet::showEvent(event);
    // Brought to the front, not merely uncovered with the whole window.
    if (!event->spontaneous()) {
        TApplication::Dispatch([this] { refresh(); });
    }
}

// Brings the figures up to date, reading the states from the store again if its version has moved
// on since the last read. During a sitting nothing is done: answer() keeps m_states current by
// itself, and the progress is out of sight.
void StudyPage::refresh()
{
    if (m_session) {
        return;
    }
    const quint64 version = m_store.version();
    // An earlier error asks for a new read even at the same version, since what stood in the way
    // may have passed. The error may also come from showProgress, which shares m_readError for the
    // days.
    if (!m_read || *m_read != version || !m_readError.isEmpty()) {
        m_readError.clear();
        try {
            m_states = m_store.states();
        } catch (const Exception &failure) {
            m_states.clear();
            m_readError = failure.message();
        }
        // The version is asked again after the read, so that a change of it in the course of
        // states() does not cause one more read next time.
        m_read = m_store.version();
    }
    showProgress();
}

// Gathers the keys topic by topic in the order of StudyTopics::all(). With «все» chosen the list
// of cards handed to the maker is empty; with one card it holds that card's number.
QStringList StudyPage::chosenKeys() const
{
    const Choice choice = CurrentChoice();
    const QList<int> cards = isCardNumber(choice.card) ? QList<int>{choice.card} : QList<int>();
    QStringList keys;
    for (const StudyTopic topic : choice.topics) {
        keys << m_maker.keys(topic, cards);
    }
    return keys;
}

// Gives the text the question maker works from, reading a file the first time its card is asked
// for. A file that cannot be read is remembered as no value, so it is not tried again until the
// start of a sitting clears the cache.
std::optional<QString> StudyPage::description(int card)
{
    auto known = m_descriptions.constFind(card);
    if (known == m_descriptions.cend()) {
        // Of a description the questions ask its key words alone: those are kept, under their
        // heading as the description has them, and not the whole text, which may be long.
        std::optional<QString> words;
        // The assignment comes after the whole text has been put together, so a failed read leaves
        // `words` without a value. The failure is not told here: ask() passes over a question that
        // cannot be made.
        try {
            words = QStringLiteral("Ключевые слова\n") +
                    SpreadReading::keyWords(TextFile::readMemoText(m_paths.cardDescription(card)));
        } catch (const Exception &) {
        }
        known = m_descriptions.insert(card, words);
    }
    return *known;
}

// Gives the card's picture, or a null one if it could not be loaded. The null one is kept like the
// others, so a missing file is not tried at each call.
QImage StudyPage::picture(int card)
{
    // A sitting shows a few cards a question; those of the last questions are kept, the rest
    // decoded again when they come back (a millisecond each).
    constexpr qsizetype kKept = 8;
    auto known = m_pictures.constFind(card);
    if (known == m_pictures.cend()) {
        // The whole cache is emptied when full, with no record of which picture was used last:
        // with eight kept, a ninth card drops them all and stands there alone.
        if (m_pictures.size() >= kKept) {
            m_pictures.clear();
        }
        // No larger than the largest box draws it, the question's picture at the highest zoom on
        // a screen of twice the density, and more (the deck's own pictures come as they are).
        const QList<PictureLoader::Loaded> loaded =
            PictureLoader::loadAll({m_paths.cardPicture(card)}, QSize(512, 512));
        known = m_pictures.insert(card, loaded.isEmpty() ? QImage() : loaded.first().picture);
    }
    return *known;
}

// Works out all the figures from m_states and the present choice and fills the progress pane, then
// lets showState settle the message and the button. It does not read the states itself; refresh()
// does that when they may be out of date.
void StudyPage::showProgress()
{
    const QDateTime time = now();
    const QDate today = StudySession::dayOf(time, time);
    QList<StudyDay> days;
    if (m_readError.isEmpty()) {
        try {
            // Both ends count, hence the 1: with kDaysBack at 30 and today the 30th of June, the
            // first day asked for is the 1st of June, which makes 30 days.
            days = m_store.days(today.addDays(1 - StudyProgress::kDaysBack), today);
        } catch (const Exception &failure) {
            // Kept for showState to tell, and it makes the next refresh() read again. The figures
            // are still drawn, with no days behind them.
            m_readError = failure.message();
        }
    }
    const StudyProgress figures(chosenKeys(), m_states, days, time);
    say(progressCounts, figures.countsText());

    QList<TBarChart::Bar> due;
    // Today counts as day 0 and the last day is included, so there is one column more than
    // kDaysAhead, and due() must hold as many counts.
    for (int ahead = 0; ahead <= StudyProgress::kDaysAhead; ++ahead) {
        due.append({dayName(figures.today().addDays(ahead), figures.today()),
                    figures.due()[size_t(ahead)]});
    }
    // A chart with nothing to show says so instead of drawing days of nothing.
    const auto anything = [](const QList<TBarChart::Bar> &bars) {
        return std::any_of(bars.cbegin(), bars.cend(),
                           [](const TBarChart::Bar &bar) { return bar.value > 0; });
    };
    dueChart->SetBars(anything(due) ? due : QList<TBarChart::Bar>());
    QList<TBarChart::Bar> month;
    for (const StudyDay &day : figures.lastDays()) {
        // The day of the month is name enough under a narrow column.
        month.append({QString::number(day.date.day()), day.reviews});
    }
    monthChart->SetBars(anything(month) ? month : QList<TBarChart::Bar>());
    say(monthText, figures.reviewsText() + u' ' + figures.streakText());
    showState();
}

// Settles the start button and the one message the page shows, the most pressing first: a database
// that cannot be written, a failed read, no topic ticked, the result of the last sitting, and last
// the hint how to begin.
void StudyPage::showState()
{
    const Choice choice = CurrentChoice();
    const bool unusable = m_database.state() == JournalDatabase::State::Unusable ||
                          m_database.state() == JournalDatabase::State::ReadOnly;
    startButton->setEnabled(!m_session && !choice.topics.isEmpty() && !unusable);
    // The button is already disabled above, and the message of the sitting under way must stay as
    // startButtonClick wrote it.
    if (m_session) {
        return;
    }
    if (unusable) {
        say(studyMessage,
            m_database.problem() + QStringLiteral(" Пока дневник нельзя записать, ответы учёбы "
                                                  "не сохранить, и занятие не начать."));
        return;
    }
    if (!m_readError.isEmpty()) {
        say(studyMessage, m_readError);
        return;
    }
    if (choice.topics.isEmpty()) {
        say(studyMessage, QStringLiteral("Отметьте, что учить."));
        return;
    }
    if (!m_summary.isEmpty()) {
        say(studyMessage, m_summary);
        return;
    }
    say(studyMessage, QStringLiteral("Нажмите «Начать»: вопросы по одному, ответ — клавишами "
                                     "1–4 или щелчком."));
}

// The result of the last sitting gives way once the user turns to another choice. The states in
// memory are enough to count anew. During a sitting the change leaves its questions alone: they
// were planned at the start.
void StudyPage::choiceChange(QObject *)
{
    m_summary.clear();
    showProgress();
}

// Plans a sitting and opens it with its first question. Until the plan is known to hold questions
// m_session stays empty, so both early returns leave the page on its progress.
void StudyPage::startButtonClick(QObject *)
{
    if (m_session) {
        return;
    }
    // Texts and pictures are read afresh for each sitting: a file edited meanwhile is asked as
    // it now reads.
    m_descriptions.clear();
    m_pictures.clear();
    m_summary.clear();
    m_writeError.clear();
    // Comes before the plan, so that it is drawn up from the states as the store has them now.
    refresh();
    const Choice choice = CurrentChoice();
    // The time is taken once for the date and the plan alike, so the two agree even when midnight
    // passes in between.
    const QDateTime time = now();
    StudyDay today;
    try {
        const QDate date = StudySession::dayOf(time, time);
        const QList<StudyDay> days = m_store.days(date, date);
        // No entry means nothing was answered today, and the empty StudyDay then stands for a day
        // of zeros. What was answered earlier today goes into the plan together with the limits.
        if (!days.isEmpty()) {
            today = days.first();
        }
    } catch (const Exception &failure) {
        say(studyMessage, failure.message());
        return;
    }
    StudySession planned = StudySession::plan(
        chosenKeys(), m_states, time, StudySession::Limits(choice.newPerDay, choice.reviewsPerDay),
        today, m_random.generate());
    // Nothing left to ask is a normal end of the day, not an error: the page says so and adds what
    // tomorrow holds.
    if (planned.count() == 0) {
        const StudyProgress figures(chosenKeys(), m_states, {}, time);
        say(studyMessage,
            QStringLiteral("На сегодня всё: новых вопросов и повторений больше нет. ") +
                figures.tomorrowText());
        return;
    }
    // Set before showState(), which disables the start button on the strength of it and leaves the
    // message to the next line.
    m_session = std::move(planned);
    // The way of answering stays for the whole sitting, whatever the list says meanwhile.
    m_recall = choice.recall;
    studyPanes->setCurrentWidget(sessionPane);
    showState();
    say(studyMessage, QStringLiteral("Занятие идёт."));
    // Comes last, because ask() may end the sitting at once when no question can be made, and the
    // summary must then replace the message above.
    ask();
}

// Puts the next question on the pane and returns the widgets to their state before an answer. If
// the first two of three remaining questions cannot be made, both are skipped and the third is
// asked; if none can, the sitting ends.
void StudyPage::ask()
{
    m_question.reset();
    // A question whose texts cannot be read now is passed over.
    while (!m_session->finished()) {
        m_question = m_maker.make(m_session->currentKey(), m_random);
        if (m_question) {
            break;
        }
        m_session->skip();
    }
    if (!m_question) {
        finish();
        return;
    }
    // Both flags go back together with the question: they are what lets choiceClick and
    // showAnswerButtonClick act again.
    m_answered = false;
    m_revealed = false;
    const bool recall = m_recall;

    sessionProgress->setRange(0, m_session->count());
    // The position counts from 0 and the bar from 1, so the first of ten questions shows 1 of 10
    // rather than an empty bar.
    sessionProgress->setValue(m_session->position() + 1);
    sessionProgress->setFormat(m_session->progressText());
    sessionProgress->setAccessibleDescription(sessionProgress->format());

    // A question in words alone takes no more room than its lines: the answers stand under it.
    Zoom::setDesignMinimumSize(promptText, QSize(160, m_question->cards.isEmpty() ? 0 : 94));
    // A picture asked for its name is shown without its number and name, in a square box.
    Zoom::setDesignFixedSize(promptImages[0], m_question->topic == StudyTopic::CardNames
                                                  ? QSize(94, 94)
                                                  : QSize(72, 94));
    for (size_t i = 0; i < promptImages.size(); ++i) {
        TImage *image = promptImages[i];
        // Beyond the question's cards value() gives 0, which is no card's number, so the boxes
        // left over are hidden.
        const int card = m_question->cards.value(qsizetype(i));
        image->setVisible(isCardNumber(card));
        if (isCardNumber(card)) {
            if (m_question->topic == StudyTopic::CardNames) {
                // The picture of a question by its picture must not give its name away.
                image->SetPicture(withoutName(picture(card)), QStringLiteral("Карта"));
            } else {
                image->SetPicture(picture(card), cardTitle(card));
            }
        }
    }
    say(promptText, m_question->prompt);

    for (size_t i = 0; i < choiceButtons.size(); ++i) {
        TChoiceButton *button = choiceButtons[i];
        // The same four buttons served the question before, and may still carry its marks or,
        // after recalling, the names of the grades; all of that is set anew here.
        button->SetMark(TChoiceButton::Mark::None);
        button->SetChoice(int(i) + 1, m_question->choices.value(qsizetype(i)));
        button->SetMouseTip(QStringLiteral("Выбрать этот ответ (%1)").arg(i + 1));
        button->setVisible(!recall);
        button->setEnabled(true);
    }
    showAnswerButton->setVisible(recall);
    say(outcomeText, QString());
    say(answerText, QString());
    answerImage->hide();
    nextButton->hide();
    // Started once the question is laid out, so the time spent on reading texts and decoding
    // pictures is not charged to the user. The time measured goes into the grade of a chosen
    // answer and into the record.
    m_asked.start();
    if (recall) {
        showAnswerButton->setFocus(Qt::OtherFocusReason);
    } else {
        choiceButtons[0]->setFocus(Qt::OtherFocusReason);
    }
}

// Shows the right answer with its card, for both ways of answering. A question must be set. An
// answer without a card leaves the picture hidden, as ask() left it.
void StudyPage::revealAnswer()
{
    if (isCardNumber(m_question->answerCard)) {
        answerImage->SetPicture(picture(m_question->answerCard), cardTitle(m_question->answerCard));
        answerImage->show();
    }
    say(answerText, m_question->answerTitle + QStringLiteral(": ") + m_question->answerText);
}

// Shows the answer to a question being recalled, then turns the four answer buttons into the four
// grades. Nothing is recorded yet; that waits for the grade.
void StudyPage::showAnswerButtonClick(QObject *)
{
    if (!m_question || m_revealed) {
        return;
    }
    m_revealed = true;
    showAnswerButton->hide();
    revealAnswer();
    say(outcomeText, QStringLiteral("Как вы вспомнили?"));
    for (size_t i = 0; i < choiceButtons.size(); ++i) {
        TChoiceButton *button = choiceButtons[i];
        button->SetChoice(int(i) + 1, gradeNames().at(qsizetype(i)));
        button->SetMouseTip(QStringLiteral("Оценить, как вспомнился ответ (%1)").arg(i + 1));
        button->show();
    }
    // The keyboard starts on the third button, «Хорошо».
    choiceButtons[2]->setFocus(Qt::OtherFocusReason);
}

// Serves both ways of answering: the index is a grade when recalling, otherwise one of the four
// answers. The m_answered test keeps a second click or digit on the same question from being
// recorded again.
void StudyPage::choiceClick(int index)
{
    if (!m_question || m_answered) {
        return;
    }
    if (m_recall) {
        if (!m_revealed) {
            return;
        }
        // Buttons count from 0 and grades from 1: a click on «Хорошо», index 2, gives grade 3.
        const auto grade = FsrsScheduler::Grade(index + 1);
        answer(grade);
        // The user has seen the answer before grading it, so the next question follows at once.
        // The call replaces or clears m_question, so nothing after it may use the old one, hence
        // the return.
        nextButtonClick(nullptr);
        return;
    }
    const bool right = index == m_question->right;
    // Recorded before the outcome is put into words, because the text below adds m_writeError,
    // which this call sets or clears.
    answer(StudySession::gradeOf(right, int(m_asked.elapsed())));
    choiceButtons[size_t(m_question->right)]->SetMark(TChoiceButton::Mark::Right);
    if (!right) {
        choiceButtons[size_t(index)]->SetMark(TChoiceButton::Mark::Wrong);
    }
    revealAnswer();
    QString said = right ? QStringLiteral("Верно.") : QStringLiteral("Неверно.");
    if (!m_writeError.isEmpty()) {
        said += u' ' + m_writeError;
    }
    say(outcomeText, said);
    nextButton->show();
    nextButton->setFocus(Qt::OtherFocusReason);
}

// Records the grade in the store and passes it to the sitting. A failed write does not hold the
// sitting up: the question still counts as answered, its state in memory stays as it was, and the
// reason is kept in m_writeError for the outcome line or the summary.
void StudyPage::answer(FsrsScheduler::Grade grade)
{
    m_answered = true;
    try {
        // The store returns the question's new state, which goes straight into memory, so the
        // sitting need not read all the states again after an answer.
        m_states.insert(m_question->key,
                        m_store.record(m_question->key, grade, now(), int(m_asked.elapsed())));
        m_writeError.clear();
    } catch (const Exception &failure) {
        m_writeError = QStringLiteral("Ответ не сохранён: ") + failure.message();
    }
    // The page's own write may move the version on; noting it here keeps refresh() from reading
    // back what is already in memory.
    m_read = m_store.version();
    m_session->answer(grade);
}

// Goes on once the question is answered, so a stray press cannot pass over one. After the last
// answer it ends the sitting.
void StudyPage::nextButtonClick(QObject *)
{
    if (!m_session || !m_answered) {
        return;
    }
    if (m_session->finished()) {
        finish();
        return;
    }
    ask();
}

// Answers already given are in the store, since answer() writes them one by one; the question on
// the screen is left without a record.
void StudyPage::stopButtonClick(QObject *)
{
    if (m_session) {
        finish();
    }
}

// Closes the sitting, puts its result into words and returns to the progress. The callers make
// sure that there is a sitting: m_session is read here without a test.
void StudyPage::finish()
{
    // A copy is needed because m_session has to be empty before refresh() and showState(), which
    // both stop short while it is set, and the summary is still to be drawn from it.
    const StudySession done = *m_session;
    m_session.reset();
    m_question.reset();
    const QDateTime time = now();
    const QDate today = StudySession::dayOf(time, time);
    QList<StudyDay> days;
    // A failure is passed over here because refresh() below reads the same days again through
    // showProgress, which keeps the error for the message.
    try {
        days = m_store.days(today.addDays(1 - StudyProgress::kDaysBack), today);
    } catch (const Exception &) {
    }
    const StudyProgress figures(chosenKeys(), m_states, days, time);
    m_summary = StudySession::summaryText(done.summary()) + u' ' + figures.tomorrowText() + u' ' +
                figures.streakText();
    if (!m_writeError.isEmpty()) {
        m_summary += u' ' + m_writeError;
    }
    studyPanes->setCurrentWidget(progressPane);
    refresh();
    // Follows refresh(), which enables the button again: a disabled one would not take the
    // keyboard.
    startButton->setFocus(Qt::OtherFocusReason);
}

// Leaves a text alone that already reads as asked, so figures refreshed without a change do not
// touch the line.
void StudyPage::say(TStaticText *line, const QString &text)
{
    if (line->Text() != text) {
        line->SetText(text);
    }
}
