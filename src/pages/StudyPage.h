// SPDX-FileCopyrightText: 2027 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "pages/PageId.h"
#include "study/FsrsCard.h"
#include "study/FsrsScheduler.h"
#include "study/QuestionMaker.h"
#include "study/StudyQuestion.h"
#include "study/StudySession.h"
#include "study/StudyTopic.h"
#include "toolkit/TTabSheet.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class DataPaths;
class JournalDatabase;
class QObject;
class QProgressBar;
class QStackedWidget;
class StudyStore;
class TBarChart;
class TButton;
class TCheckBox;
class TChoiceButton;
class TComboBox;
class TImage;
class TLabel;
class TStaticText;

// The study page: short daily sittings of questions about the deck — a card's name by its
// picture, its key words, the card by its key words, the meaning of a pair, of a combination,
// the theme of a house of the big tableau — each question coming back when FSRS reckons it is
// about to be forgotten. A question is answered by choosing one of four answers (keys 1 to 4),
// or by recalling the answer, showing it and saying how well it was remembered. Every answer is
// kept in the journal's database the moment it is given; beside the sitting the page shows the
// progress: how many questions are new, being learned and known, what comes due in the next
// days and how the last month went. The database is read when the page comes to the front and
// it has changed meanwhile, never before the page is first shown.
class StudyPage : public TTabSheet {
public:
    static constexpr PageId Id = PageId::Study;
    static QString Caption() { return QStringLiteral("Учёба"); }

    // What the reader chose to study and how, kept from one run to the next.
    struct Choice {
        QList<StudyTopic> topics{StudyTopic::CardNames, StudyTopic::CardWords};
        int card = 0; // the questions of this card alone; 0: of every card
        int newPerDay = 10;
        int reviewsPerDay = 100;
        bool recall = false; // recalling and rating, not choosing one of four
        bool operator==(const Choice &) const = default;
    };
    // The values the lists offer; a kept value among none of them takes the default.
    static const QList<int> &NewPerDayValues();
    static const QList<int> &ReviewsPerDayValues();

    StudyPage(QWidget *parent, const DataPaths &paths, JournalDatabase &database,
              StudyStore &store);

    Choice CurrentChoice() const;
    void RestoreChoice(const Choice &choice);

    // The time now: when an answer is given, which day it is.
    std::function<QDateTime()> CurrentTime;
    // Draws the wrong answers and mixes the sitting; the window seeds it anew each run.
    void SetSeed(quint32 seed);

    // Whether a sitting is going on.
    bool InSession() const { return m_session.has_value(); }
    // The question asked now; none between sittings.
    const std::optional<StudyQuestion> &CurrentQuestion() const { return m_question; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void startButtonClick(QObject *Sender);
    void stopButtonClick(QObject *Sender);
    void choiceClick(int index);
    void showAnswerButtonClick(QObject *Sender);
    void nextButtonClick(QObject *Sender);
    void choiceChange(QObject *Sender);

    // Reads the database afresh when it has changed, and shows the progress.
    void refresh();
    void showProgress();
    void showState();
    // The question keys of what is ticked.
    QStringList chosenKeys() const;
    std::optional<QString> description(int card);
    QImage picture(int card);

    void ask();
    // Keeps the answer with its grade and moves the sitting on.
    void answer(FsrsScheduler::Grade grade);
    void revealAnswer();
    void finish();
    void say(TStaticText *line, const QString &text);
    QDateTime now() const;

    const DataPaths &m_paths;
    JournalDatabase &m_database;
    StudyStore &m_store;
    QuestionMaker m_maker;
    QRandomGenerator m_random;
    quint32 m_seed = 1;
    QHash<QString, FsrsCard> m_states;
    std::optional<quint64> m_read;
    QString m_readError;
    std::optional<StudySession> m_session;
    std::optional<StudyQuestion> m_question;
    // Whether this sitting's questions are recalled and rated.
    bool m_recall = false;
    bool m_answered = false;
    bool m_revealed = false;
    QElapsedTimer m_asked;
    // What a sitting's last answer could not keep, said in its summary.
    QString m_writeError;
    // How the last sitting went, said until the choice changes.
    QString m_summary;
    QHash<int, std::optional<QString>> m_descriptions;
    QHash<int, QImage> m_pictures;

    TLabel *topicsCaption;
    std::array<TCheckBox *, 6> topicBoxes{};
    TLabel *cardsLabel;
    TComboBox *studyCards;
    TLabel *newLabel;
    TComboBox *newPerDay;
    TLabel *reviewsLabel;
    TComboBox *reviewsPerDay;
    TLabel *modeLabel;
    TComboBox *answerMode;
    TButton *startButton;
    TStaticText *studyMessage;

    QStackedWidget *studyPanes;
    // Between sittings: the progress.
    QWidget *progressPane;
    TStaticText *progressCounts;
    TLabel *dueCaption;
    TBarChart *dueChart;
    TLabel *monthCaption;
    TBarChart *monthChart;
    TStaticText *monthText;
    // A sitting: the question, the answers, what came of it.
    QWidget *sessionPane;
    QProgressBar *sessionProgress;
    TButton *stopButton;
    std::array<TImage *, 3> promptImages{};
    TStaticText *promptText;
    std::array<TChoiceButton *, 4> choiceButtons{};
    TButton *showAnswerButton;
    TStaticText *outcomeText;
    TImage *answerImage;
    TStaticText *answerText;
    TButton *nextButton;
};
