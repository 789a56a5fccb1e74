// Mines ("mines"): 25 tiles, 1 to 24 of them mines, placed when the bet is taken by the bet's
// provably-fair stream (public/fair/games.js: the first n tiles of a shuffled order). Each safe
// tile climbs the ladder: rung k pays 0.99 x C(25, k) / C(25 - n, k), the inverse of the chance
// that k tiles opened at random are all safe, cut to four decimals.

import { validationError } from '../errors.js';
import { MINES_BOARD_TILES, minesTiles } from '../../public/fair/games.js';
import { badBoard, binomial, wholeIn } from './ladder.js';

export const SLUG = 'mines';
export const TILES = MINES_BOARD_TILES;
export const MINE_COUNTS = Array.from({ length: TILES - 1 }, (_, i) => i + 1);
export const DEFAULT_MINES = 3;
export const MAX_STAKE = '10000.0000';

const minesText = (n) => `${n} mine${n === 1 ? '' : 's'}`;

export const MINES_RULES = {
  slug: SLUG,
  name: 'Mines',
  noun: 'board',
  choices: MINE_COUNTS,
  defaultChoice: DEFAULT_MINES,
  choiceHint: 'Pick between 1 and 24 mines.',
  stepType: 'reveal',
  cashOutTooSoon: 'Open a tile before cashing out.',
  readChoice: (selection) => wholeIn(selection && typeof selection === 'object' ? selection.mines : undefined, 1, TILES - 1),
  selectionOf: (mines) => ({ mines }),
  choiceText: minesText,
  priceLabel: (mines) => `mines_${mines}`,
  length: (mines) => TILES - mines,
  // k tiles opened at random are all safe with chance C(25 - n, k) / C(25, k).
  survival: (mines, k) => ({ num: binomial(TILES - mines, k), den: binomial(TILES, k) }),
  maxStake: () => MAX_STAKE,
  draw: (mines, floatOf) => minesTiles(floatOf, mines),
  start: () => ({ revealed: [], bustTile: null }),

  /** Opens a tile: false on a mine. */
  step(play, action) {
    const tile = action.tile;
    if (wholeIn(tile, 0, TILES - 1) === null) throw validationError({ tile: [`A tile is a number from 0 to ${TILES - 1}.`] });
    if (play.progress.revealed.includes(tile)) throw validationError({ tile: ['That tile is already open.'] });
    if (play.board.includes(tile)) {
      play.progress.bustTile = tile;
      return false;
    }
    play.progress.revealed.push(tile);
    return true;
  },

  view: (play) => ({ mines: play.key, tiles: TILES, revealed: play.progress.revealed.slice(), bustTile: play.progress.bustTile }),
  disclose: (play) => ({ mineTiles: play.board.slice() }),

  /** The control's board: `{"mineTiles": [distinct tiles 0..24]}`, taken by the next bet with
   *  that many mines. */
  readBoard(value) {
    const tiles = value && typeof value === 'object' ? value.mineTiles : undefined;
    const ok = Array.isArray(tiles) && tiles.length >= 1 && tiles.length < TILES &&
      tiles.every((t) => wholeIn(t, 0, TILES - 1) !== null) && new Set(tiles).size === tiles.length;
    if (!ok) throw badBoard('mineTiles: 1 to 24 distinct tiles from 0 to 24.');
    return { key: tiles.length, board: tiles.slice().sort((a, b) => a - b) };
  },
  boardJson: (mines, board) => ({ mines, mineTiles: board }),
};
