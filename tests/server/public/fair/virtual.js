// The virtual sports' matches from a round's floats, shared by the server and the verifier page:
// each float position always means the same thing, so a revealed seed replays the match.
//
// Cricket: one six-ball innings a side, each delivery drawn on its own, an innings over at its
// second wicket; the match's wickets then take their methods in order. Kabaddi: raids drawn one
// at a time, the sides taking turns, until a side has ten points. Football: the final score in
// one draw from a table of weights, then a minute for each goal.

import { bandOf } from './racing.js';

// ---- Cricket ----

export const CRICKET_TEAMS = ['Sher XI', 'Baaz XI'];
/** What one delivery can be, and its weight out of 100. */
export const DELIVERY_OUTCOMES = ['0', '1', '2', '3', '4', '6', 'W'];
export const DELIVERY_WEIGHTS = [28, 30, 10, 2, 11, 12, 7];
/** How a wicket falls, and its weight out of 100. */
export const METHOD_KEYS = ['caught', 'bowled', 'lbw', 'run_out', 'stumped'];
export const METHOD_WEIGHTS = [45, 25, 12, 10, 8];
export const INNINGS_BALLS = 6;
export const INNINGS_WICKETS = 2;
// Floats 0-5 bowl the first innings and 6-11 the second (an innings ended early leaves the rest
// unread); 12-15 give the methods of the match's wickets, first wicket first.
const METHODS_FROM = 2 * INNINGS_BALLS;
export const CRICKET_FLOATS = METHODS_FROM + 2 * INNINGS_WICKETS;

/** One innings' delivery codes from floats `from` onwards: six balls at most, none after the
 *  second wicket. */
export function inningsCodes(floatOf, from) {
  const codes = [];
  let wickets = 0;
  for (let i = 0; i < INNINGS_BALLS && wickets < INNINGS_WICKETS; i++) {
    const code = DELIVERY_OUTCOMES[bandOf(DELIVERY_WEIGHTS, floatOf(from + i))];
    if (code === 'W') wickets += 1;
    codes.push(code);
  }
  return codes;
}

/** A match's outcome from both innings' codes ("0".."6" or "W") and the methods of its wickets
 *  in the order they fell. A tie is equal runs; "firstWicketMethod" is "none" when none fell. */
export function cricketOutcome(codesA, codesB, methods) {
  let next = 0;
  const innings = [codesA, codesB].map((codes, side) => {
    let runs = 0;
    let wickets = 0;
    const balls = codes.map((code) => {
      if (code === 'W') {
        wickets += 1;
        return { runs: 0, wicket: true, method: methods[next++] };
      }
      runs += Number(code);
      return { runs: Number(code), wicket: false };
    });
    return { team: CRICKET_TEAMS[side], balls, runs, wickets };
  });
  const [a, b] = innings;
  const sixes = [...codesA, ...codesB].filter((c) => c === '6').length;
  return {
    innings,
    teams: [...CRICKET_TEAMS],
    total: a.runs + b.runs,
    sixes,
    firstWicketMethod: next > 0 ? methods[0] : 'none',
    result: a.runs > b.runs ? 'a' : a.runs < b.runs ? 'b' : 'tie',
  };
}

/** A cricket match: innings from floats 0-5 and 6-11, wicket methods from floats 12 onwards. */
export function cricketMatch(floatOf) {
  const codesA = inningsCodes(floatOf, 0);
  const codesB = inningsCodes(floatOf, INNINGS_BALLS);
  const fallen = [...codesA, ...codesB].filter((c) => c === 'W').length;
  const methods = Array.from({ length: fallen }, (_, k) => METHOD_KEYS[bandOf(METHOD_WEIGHTS, floatOf(METHODS_FROM + k))]);
  return cricketOutcome(codesA, codesB, methods);
}

// ---- Kabaddi ----

export const KABADDI_TEAMS = ['Angaar', 'Toofan'];
/** The raid kinds: points, whether they go to the raiding side, weight out of 100. */
export const RAID_LAW = [
  { event: 'touch', points: 1, toRaider: true, weight: 38 },
  { event: 'tackle', points: 1, toRaider: false, weight: 30 },
  { event: 'bonus', points: 2, toRaider: true, weight: 14 },
  { event: 'super_tackle', points: 2, toRaider: false, weight: 10 },
  { event: 'super_raid', points: 3, toRaider: true, weight: 8 },
];
const RAID_WEIGHTS = RAID_LAW.map((k) => k.weight);
export const DUEL_POINTS = 10;
// Every raid scores, so by raid 18 both sides are on 9 at the most and raid 19 settles it.
export const KABADDI_FLOATS = 2 * (DUEL_POINTS - 1) + 1;

/** The side raiding `index` (0-based): a first, then turn about. */
export const raiderOf = (index) => (index % 2 === 0 ? 'a' : 'b');

/** The score after raid `index` of kind `kind` (an entry of `RAID_LAW`) on `score` {a, b}. */
export function afterRaid(score, index, kind) {
  const by = raiderOf(index);
  const to = kind.toRaider ? by : by === 'a' ? 'b' : 'a';
  return { ...score, [to]: score[to] + kind.points };
}

export const duelOver = (score) => score.a >= DUEL_POINTS || score.b >= DUEL_POINTS;

/** A duel's outcome from its raids' events in order (each a `RAID_LAW` event). */
export function kabaddiOutcome(events) {
  let score = { a: 0, b: 0 };
  const raids = events.map((event, index) => {
    score = afterRaid(score, index, RAID_LAW.find((k) => k.event === event));
    return { by: raiderOf(index), event };
  });
  return { raids, score, winner: score.a > score.b ? 'a' : 'b', teams: [...KABADDI_TEAMS] };
}

/** A kabaddi duel: float k draws raid k + 1's kind, until a side has ten points. */
export function kabaddiDuel(floatOf) {
  const events = [];
  let score = { a: 0, b: 0 };
  for (let k = 0; !duelOver(score); k++) {
    const kind = RAID_LAW[bandOf(RAID_WEIGHTS, floatOf(k))];
    score = afterRaid(score, k, kind);
    events.push(kind.event);
  }
  return kabaddiOutcome(events);
}

// ---- Football ----

export const FOOTBALL_TEAMS = ['Shaan FC', 'Jazba FC'];
/** SCORE_WEIGHTS[h][a]: the weight out of 10,000 of a final score of h home goals to a away. */
export const SCORE_WEIGHTS = [
  [742, 966, 628, 272, 55, 23, 5],
  [966, 1200, 938, 387, 115, 30, 6],
  [628, 938, 345, 230, 75, 19, 4],
  [272, 387, 230, 100, 32, 8, 2],
  [55, 115, 75, 32, 11, 3, 1],
  [23, 30, 19, 8, 3, 1, 1],
  [5, 6, 4, 2, 1, 1, 1],
];
export const MOST_GOALS = SCORE_WEIGHTS.length - 1;
const FLAT_WEIGHTS = SCORE_WEIGHTS.flat();
export const MATCH_MINUTES = 90;
// Float 0 the score; 1-6 the home goals' minutes, 7-12 the away goals'.
const HOME_MINUTES_FROM = 1;
const AWAY_MINUTES_FROM = HOME_MINUTES_FROM + MOST_GOALS;
export const FOOTBALL_FLOATS = AWAY_MINUTES_FROM + MOST_GOALS;

/** The goals in the order they went in: by minute, a home goal first when both sides scored in
 *  the same minute. */
export function orderedTimeline(goals) {
  return goals
    .map((g, i) => ({ g, i }))
    .sort((x, y) => x.g.minute - y.g.minute || (x.g.team === y.g.team ? x.i - y.i : x.g.team === 'home' ? -1 : 1))
    .map(({ g }) => ({ team: g.team, minute: g.minute }));
}

/** A match's outcome from its goals {team: "home" | "away", minute}, in any order. */
export function footballOutcome(goals) {
  const timeline = orderedTimeline(goals);
  const count = (team) => timeline.filter((g) => g.team === team).length;
  return { home: count('home'), away: count('away'), teams: [...FOOTBALL_TEAMS], timeline };
}

/** A football match: the score from float 0 (the weights read row by row, home goals the row),
 *  home goal i's minute 1 + floor(f x 90) from float 1 + i and away goal i's from float 7 + i. */
export function footballMatch(floatOf) {
  const cell = bandOf(FLAT_WEIGHTS, floatOf(0));
  const home = Math.floor(cell / SCORE_WEIGHTS.length);
  const away = cell % SCORE_WEIGHTS.length;
  const minute = (i) => 1 + Math.min(MATCH_MINUTES - 1, Math.floor(floatOf(i) * MATCH_MINUTES));
  const goals = [
    ...Array.from({ length: home }, (_, i) => ({ team: 'home', minute: minute(HOME_MINUTES_FROM + i) })),
    ...Array.from({ length: away }, (_, i) => ({ team: 'away', minute: minute(AWAY_MINUTES_FROM + i) })),
  ];
  return footballOutcome(goals);
}
