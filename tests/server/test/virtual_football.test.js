// Virtual football on the development server: whole matches over "/rt" (test/virtual-kit.js),
// each bet's pay worked by hand from the price table (README "Virtual football prices").

import * as football from '../lib/games/football.js';
import { sportRounds } from './virtual-kit.js';

const result = (pick) => ({ type: 'result', pick });
const total = (side, line) => ({ type: 'total', side, line });
const btts = (pick) => ({ type: 'btts', pick });
const score = (home, away) => ({ type: 'score', home, away });
const goal = (team, minute) => ({ team, minute });

sportRounds({
  slug: 'virtual_football',
  control: '/__control/virtual-football',
  shape: 'A match {timeline: [{team: home or away, minute: 1..90}]}, six goals a side at most; or null.',
  dealOf: football.dealOf,
  published: [
    ['result_draw', '3.9500', '0.2400000000'],
    ['total_under_25', '1.8500', '0.5130000000'],
    ['btts_yes', '1.6700', '0.5360000000'],
    ['cs_1_1', '7.5000', '0.1200000000'],
    ['cs_6_6', '9000.0000', '0.0001000000'],
  ],
  questions: [
    ['result_home', 'result_draw', 'result_away'],
    ['total_over_25', 'total_under_25'],
    ['btts_yes', 'btts_no'],
    [0, 1, 2, 3, 4, 5, 6].flatMap((h) => [0, 1, 2, 3, 4, 5, 6].map((a) => `cs_${h}_${a}`)),
  ],
  badDeals: [
    [{ timeline: Array.from({ length: 7 }, (_, i) => goal('home', 10 + i)) }, 'seven home goals'],
    [{ timeline: [goal('home', 0)] }, 'minute 0'],
    [{ timeline: [goal('away', 91)] }, 'minute 91'],
    [{ timeline: [goal('away', '12')] }, 'a minute as text'],
    [{ timeline: [goal('both', 12)] }, 'no such side'],
    [{ home: 2, away: 1 }, 'a score without its goals'],
  ],
  badSelections: [
    [total('over', 3.5), 'a line off the board'],
    [score(7, 0), 'a score off the board'],
    [score('1', 0), 'goals as text'],
    [result('a'), 'another sport\'s pick'],
    [{ type: 'btts' }, 'no pick'],
  ],
  // Given out of order: the timeline runs by minute. 1-3 to the away side.
  scripted: {
    deal: { timeline: [goal('away', 9), goal('home', 55), goal('away', 88), goal('away', 30)] },
    outcome: {
      home: 1,
      away: 3,
      teams: ['Shaan FC', 'Jazba FC'],
      timeline: [goal('away', 9), goal('away', 30), goal('home', 55), goal('away', 88)],
    },
    bets: [
      { selection: result('away'), pays: 250 },
      { selection: result('draw'), pays: 0 },
      { selection: total('over', 2.5), pays: 195 },
      { selection: total('under', 2.5), pays: 0 },
      { selection: btts('yes'), pays: 167 },
      { selection: btts('no'), pays: 0 },
      { selection: score(1, 3), pays: 2325 },
      { selection: score(3, 1), pays: 0 },
    ],
  },
  // Goalless.
  demo: {
    deal: { timeline: [] },
    bets: [
      { selection: score(0, 0), pays: 1212 },
      { selection: btts('no'), pays: 193 },
      { selection: result('home'), pays: 0 },
    ],
  },
  // 6-6 pays 9000.00: 10 returns 90,000; then a home win at 2.50 returns 10,002.50 on 4001 (past
  // the cap) and exactly the 10,000 left on 4000.
  cap: {
    first: { selection: score(6, 6), stake: '10.0000' },
    past: { selection: result('home'), stake: '4001.0000' },
    inside: { selection: result('home'), stake: '4000.0000' },
  },
});
