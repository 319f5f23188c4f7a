// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// Replays each review history of a table through ts-fsrs and prints, for every review, the
// memory state and the schedule it gives, so that tst_fsrs can hold our scheduler to it.
//
//   node schedule.mjs histories.json
//
// The scheduler is FSRS-6 with its default weights, long-term only (no learning steps) and
// without fuzz, as ours. Each history is replayed twice, through the current DefaultScheduler
// and through the older fsrs() facade, and a difference between the two stops the script: it
// would mean that the reference itself is in doubt. The output is one JSON document:
//   [{"name": …, "steps": [{"reviewedAt": ms, "elapsedDays", "stability", "difficulty",
//     "state", "reps", "lapses", "scheduledDays", "due": ms}, …]}, …]

import { readFileSync } from 'node:fs';
import { DefaultScheduler, fsrs, Rating } from 'ts-fsrs';

const DAY = 86400000;
const MINUTE = 60000;

const table = JSON.parse(readFileSync(process.argv[2], 'utf8'));

// The time of a review: the case's start, or relative to the previous review's due or time.
function reviewTime(review, start, previous) {
    if (!previous) {
        return start;
    }
    if (review.afterMinutes !== undefined) {
        return previous.reviewedAt + review.afterMinutes * MINUTE;
    }
    return previous.due + (review.dueDays ?? 0) * DAY;
}

function options(history) {
    return {
        desiredRetention: history.desiredRetention ?? 0.9,
        maximumInterval: history.maximumInterval ?? 36500,
    };
}

async function replay(history) {
    const { desiredRetention, maximumInterval } = options(history);
    const scheduler = await DefaultScheduler({
        version: 'FSRS-6',
        enableShortTerm: false,
        enableFuzz: false,
        desiredRetention,
        maximumInterval,
    });
    const legacy = fsrs({
        request_retention: desiredRetention,
        maximum_interval: maximumInterval,
        enable_short_term: false,
        enable_fuzz: false,
    });
    const start = Date.parse(history.start);
    let card = scheduler.newCard({ now: new Date(start) });
    let legacyCard = { due: new Date(start), stability: 0, difficulty: 0, scheduled_days: 0,
                       reps: 0, lapses: 0, learning_steps: 0, state: 0, last_review: undefined };
    const steps = [];
    for (const review of history.reviews) {
        const previous = steps.at(-1);
        const reviewedAt = reviewTime(review, start, previous);
        const now = new Date(reviewedAt);
        const elapsedDays = card.lastReviewAt === null
            ? 0 : scheduler.chrono.difference(card.lastReviewAt, now);
        card = scheduler.review({ card, now, grade: review.grade }).card;
        legacyCard = legacy.next(legacyCard, now, review.grade).card;
        const step = {
            reviewedAt,
            elapsedDays,
            stability: card.stability,
            difficulty: card.difficulty,
            state: card.state,
            reps: card.reps,
            lapses: card.lapses,
            scheduledDays: card.scheduledDays,
            due: card.dueAt.getTime(),
        };
        const agree = legacyCard.stability === step.stability
            && legacyCard.difficulty === step.difficulty && legacyCard.state === step.state
            && legacyCard.reps === step.reps && legacyCard.lapses === step.lapses
            && legacyCard.scheduled_days === step.scheduledDays
            && legacyCard.due.getTime() === step.due;
        if (!agree) {
            throw new Error(`${history.name}, review ${steps.length + 1}: the two schedulers `
                            + `of ts-fsrs disagree: ${JSON.stringify(step)} `
                            + `against ${JSON.stringify(legacyCard)}`);
        }
        steps.push(step);
    }
    return { name: history.name, steps };
}

const grades = new Set([Rating.Again, Rating.Hard, Rating.Good, Rating.Easy]);
for (const history of table.histories) {
    if (!history.reviews.every((review) => grades.has(review.grade))) {
        throw new Error(`${history.name}: a grade is not 1 to 4`);
    }
}
const results = [];
for (const history of table.histories) {
    results.push(await replay(history));
}
process.stdout.write(`${JSON.stringify(results, null, 1)}\n`);
