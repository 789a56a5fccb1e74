// Virtual cricket on the development server: whole matches over "/rt" (test/virtual-kit.js),
// each bet's pay worked by hand from the price table (README "Virtual cricket prices").

import * as cricket from '../lib/games/cricket.js';
import { sportRounds } from './virtual-kit.js';

const runs = (n) => ({ runs: n, wicket: false });
const out = (method) => ({ runs: 0, wicket: true, method });
const result = (pick) => ({ type: 'result', pick });
const total = (side, line) => ({ type: 'total', side, line });
const band = (team, b) => ({ type: 'band', team, band: b });
const wicket = (method) => ({ type: 'wicket_method', method });
const six = (pick) => ({ type: 'six', pick });

sportRounds({
  slug: 'virtual_cricket',
  control: '/__control/virtual-cricket',
  shape: 'Two innings {innings: [[balls], [balls]]}, each ball 0, 1, 2, 3, 4, 6 or a wicket\'s method (caught, bowled, lbw, run_out, stumped), six balls or fewer ending on the second wicket; or null.',
  dealOf: cricket.dealOf,
  published: [
    ['result_a', '2.0100', '0.4719756118'],
    ['result_tie', '16.9400', '0.0560487764'],
    ['total_over_185', '1.6200', '0.5833153811'],
    ['wkt_none', '2.1500', '0.4185962975'],
    ['six_yes', '1.1500', '0.7769139673'],
  ],
  questions: [
    ['result_a', 'result_b', 'result_tie'],
    ['total_over_225', 'total_under_225'],
    ['b_band_0_6', 'b_band_7_10', 'b_band_11_15', 'b_band_16_plus'],
    ['wkt_caught', 'wkt_bowled', 'wkt_lbw', 'wkt_run_out', 'wkt_stumped', 'wkt_none'],
  ],
  badDeals: [
    [{ innings: [[1, 1, 1, 1, 1, 1]] }, 'one innings'],
    [{ innings: [[1, 1, 1, 1, 1], [1, 1, 1, 1, 1, 1]] }, 'five balls and one wicket short of ending'],
    [{ innings: [[1, 'caught', 'bowled', 4], [1, 1, 1, 1, 1, 1]] }, 'a ball after the second wicket'],
    [{ innings: [[5, 1, 1, 1, 1, 1], [1, 1, 1, 1, 1, 1]] }, 'five runs off a ball'],
    [{ innings: [['hit_wicket', 1, 1, 1, 1, 1], [1, 1, 1, 1, 1, 1]] }, 'a method off the card'],
    [[[1, 1, 1, 1, 1, 1], [1, 1, 1, 1, 1, 1]], 'not an object'],
  ],
  badSelections: [
    [total('over', 15.5), 'a line off the board'],
    [total('over', '14.5'), 'a line as text'],
    [band('a', '0-5'), 'a band off the board'],
    [band('c', '0-6'), 'a third team'],
    [wicket('hit_wicket'), 'a method off the card'],
    ['result_a', 'the board key instead of the wire shape'],
  ],
  // Sher XI 1, caught, 4, bowled: 5 for 2 off four balls. Baaz XI 6, 0, 1, 1, 2, 0: 10. Baaz XI
  // win, 15 in all, one six, the first wicket caught.
  scripted: {
    deal: { innings: [[1, 'caught', 4, 'bowled'], [6, 0, 1, 1, 2, 0]] },
    outcome: {
      innings: [
        { team: 'Sher XI', balls: [runs(1), out('caught'), runs(4), out('bowled')], runs: 5, wickets: 2 },
        { team: 'Baaz XI', balls: [runs(6), runs(0), runs(1), runs(1), runs(2), runs(0)], runs: 10, wickets: 0 },
      ],
      teams: ['Sher XI', 'Baaz XI'],
      total: 15,
      sixes: 1,
      firstWicketMethod: 'caught',
      result: 'b',
    },
    bets: [
      { selection: result('b'), pays: 201 },
      { selection: result('a'), pays: 0 },
      { selection: total('over', 14.5), pays: 120 },
      { selection: total('over', 18.5), pays: 0 },
      { selection: band('a', '0-6'), pays: 364 },
      { selection: band('a', '7-10'), pays: 0 },
      { selection: band('b', '7-10'), pays: 293 },
      { selection: band('b', '16+'), pays: 0 },
      { selection: wicket('caught'), pays: 343 },
      { selection: wicket('none'), pays: 0 },
      { selection: six('yes'), pays: 115 },
      { selection: six('no'), pays: 0 },
    ],
  },
  // Six dots, then five singles and a stumping: Baaz XI by 5 to 0, no six, stumped first.
  demo: {
    deal: { innings: [[0, 0, 0, 0, 0, 0], [1, 1, 1, 1, 1, 'stumped']] },
    bets: [
      { selection: wicket('stumped'), pays: 1934 },
      { selection: six('no'), pays: 403 },
      { selection: result('a'), pays: 0 },
    ],
  },
  // Stumped first pays 19.34: 5000 returns 96,700; 180 more would return 3,481.20 (100,181.20 in
  // all), 170 returns 3,287.80 (99,987.80).
  cap: {
    first: { selection: wicket('stumped'), stake: '5000.0000' },
    past: { selection: wicket('stumped'), stake: '180.0000' },
    inside: { selection: wicket('stumped'), stake: '170.0000' },
  },
});
