// Virtual kabaddi on the development server: whole duels over "/rt" (test/virtual-kit.js), each
// bet's pay worked by hand from the price table (README "Virtual kabaddi prices").

import * as kabaddi from '../lib/games/kabaddi.js';
import { sportRounds } from './virtual-kit.js';

const winner = (pick) => ({ type: 'winner', pick });
const margin = (band) => ({ type: 'margin', band });
const raids = (side, line) => ({ type: 'raids', side, line });
const first = (event) => ({ type: 'first_raid', event });
const superRaid = (pick) => ({ type: 'super_raid', pick });

// Angaar raid first, then the sides take turns: the score after each raid, by hand.
const DUEL = [
  'super_raid', // Angaar raid, 3 to the raider: 3-0
  'tackle', // Toofan raid, 1 to the defence: 4-0
  'touch', // 5-0
  'bonus', // Toofan 2: 5-2
  'super_tackle', // Angaar raid, 2 to the defence: 5-4
  'touch', // 5-5
  'bonus', // 7-5
  'tackle', // 8-5
  'touch', // 9-5
  'super_raid', // Toofan 3: 9-8
  'touch', // Angaar reach ten: 10-8 after eleven raids
];

sportRounds({
  slug: 'virtual_kabaddi',
  control: '/__control/virtual-kabaddi',
  shape: 'A duel {raids: [touch, tackle, bonus, super_tackle or super_raid, ...]} that ends on its last raid, a side reaching 10; or null.',
  dealOf: kabaddi.dealOf,
  published: [
    ['winner_a', '1.8400', '0.5148573219'],
    ['margin_7_plus', '4.1100', '0.2186086595'],
    ['raids_under_115', '1.9700', '0.4817566060'],
    ['first_super_raid', '11.2500', '0.0800000000'],
    ['super_no', '2.5800', '0.3480758415'],
  ],
  questions: [
    ['winner_a', 'winner_b'],
    ['margin_1_3', 'margin_4_6', 'margin_7_plus'],
    ['raids_under_135', 'raids_over_135'],
    ['first_touch', 'first_tackle', 'first_bonus', 'first_super_tackle', 'first_super_raid'],
  ],
  badDeals: [
    [{ raids: ['touch', 'touch'] }, 'no side on ten yet'],
    [{ raids: [...DUEL, 'touch'] }, 'a raid after the duel is won'],
    [{ raids: DUEL.map((e) => (e === 'bonus' ? 'double' : e)) }, 'a raid kind off the law'],
    [{ raids: [] }, 'no raids'],
    [{ innings: DUEL }, 'another sport\'s shape'],
  ],
  badSelections: [
    [raids('under', 12.5), 'a line off the board'],
    [raids('under', '11.5'), 'a line as text'],
    [margin('1-2'), 'a band off the board'],
    [winner('tie'), 'a duel is never tied'],
    [first('raid'), 'a raid kind off the law'],
  ],
  scripted: {
    deal: { raids: DUEL },
    outcome: {
      raids: DUEL.map((event, i) => ({ by: i % 2 === 0 ? 'a' : 'b', event })),
      score: { a: 10, b: 8 },
      winner: 'a',
      teams: ['Angaar', 'Toofan'],
    },
    bets: [
      { selection: winner('a'), pays: 184 },
      { selection: winner('b'), pays: 0 },
      { selection: margin('1-3'), pays: 227 },
      { selection: margin('7+'), pays: 0 },
      { selection: raids('under', 11.5), pays: 197 },
      { selection: raids('over', 13.5), pays: 0 },
      { selection: first('super_raid'), pays: 1125 },
      { selection: first('touch'), pays: 0 },
      { selection: superRaid('yes'), pays: 138 },
      { selection: superRaid('no'), pays: 0 },
    ],
  },
  // Nineteen touches: 9-9 after eighteen raids, Angaar's nineteenth makes it 10-9.
  demo: {
    deal: { raids: Array(19).fill('touch') },
    bets: [
      { selection: raids('over', 13.5), pays: 450 },
      { selection: superRaid('no'), pays: 258 },
      { selection: winner('b'), pays: 0 },
    ],
  },
  // A super raid first pays 11.25: 5000 returns 56,250; 3900 more would return 43,875 (100,125
  // in all), 3888 returns 43,740 (99,990).
  cap: {
    first: { selection: first('super_raid'), stake: '5000.0000' },
    past: { selection: first('super_raid'), stake: '3900.0000' },
    inside: { selection: first('super_raid'), stake: '3888.0000' },
  },
});
