// Dragon Tower ("dragon_tower"): a tower of rows, each with eggs under some of its tiles and
// dragons under the others, the shapes and maximum stakes of the client's table. The egg tiles of
// every row are drawn when the bet is taken (public/fair/games.js). One pick per row, bottom
// first: an egg climbs to the next rung, 0.99 x (tiles / eggs)^k cut to four decimals; a dragon
// loses the bet; the top row settles it as a win.

import { validationError } from '../errors.js';
import { DRAGON_TOWER_SHAPES, dragonTowerRows } from '../../public/fair/games.js';
import { badBoard, boardDifficulty, difficultyOf, wholeIn } from './ladder.js';

export const SLUG = 'dragon_tower';
export const SHAPES = DRAGON_TOWER_SHAPES;
export const MAX_STAKES = { easy: '25000.0000', medium: '25000.0000', hard: '5000.0000', expert: '2000.0000', master: '1000.0000' };

export const DRAGON_TOWER_RULES = {
  slug: SLUG,
  name: 'Dragon Tower',
  noun: 'climb',
  choices: Object.keys(SHAPES),
  defaultChoice: 'easy',
  choiceHint: `A difficulty is one of ${Object.keys(SHAPES).join(', ')}.`,
  stepType: 'pick',
  cashOutTooSoon: 'Clear a row before cashing out.',
  readChoice: (selection) => difficultyOf(SHAPES, selection),
  selectionOf: (difficulty) => ({ difficulty }),
  choiceText: (difficulty) => difficulty,
  priceLabel: (difficulty) => difficulty,
  length: (difficulty) => SHAPES[difficulty].height,
  survival(difficulty, k) {
    const { tilesPerRow, eggsPerRow } = SHAPES[difficulty];
    return { num: BigInt(eggsPerRow) ** BigInt(k), den: BigInt(tilesPerRow) ** BigInt(k) };
  },
  maxStake: (difficulty) => MAX_STAKES[difficulty],
  draw: (difficulty, floatOf) => dragonTowerRows(floatOf, difficulty),
  start: () => ({ picks: [], bustRow: null, bustTile: null }),

  /** Picks a tile of the current row: false on a dragon. */
  step(play, action) {
    const { tilesPerRow } = SHAPES[play.key];
    const tile = action.tile;
    if (wholeIn(tile, 0, tilesPerRow - 1) === null) throw validationError({ tile: [`A tile is a number from 0 to ${tilesPerRow - 1}.`] });
    const p = play.progress;
    const row = p.picks.length;
    if (!play.board[row].includes(tile)) {
      p.bustRow = row;
      p.bustTile = tile;
      return false;
    }
    p.picks.push(tile);
    return true;
  },

  view(play) {
    const s = SHAPES[play.key];
    const p = play.progress;
    return {
      difficulty: play.key,
      currentRow: p.picks.length,
      height: s.height,
      tilesPerRow: s.tilesPerRow,
      eggsPerRow: s.eggsPerRow,
      picks: p.picks.slice(),
      bustRow: p.bustRow,
      bustTile: p.bustTile,
    };
  },
  disclose: (play) => ({ rows: play.board.map((r) => r.slice()) }),

  /** The control's board: `{"difficulty", "rows": [egg tiles of each row, bottom first]}`. */
  readBoard(value) {
    if (!value || typeof value !== 'object') throw badBoard('A board is {"difficulty", "rows"}.');
    const key = boardDifficulty(SHAPES, value);
    const { tilesPerRow, eggsPerRow, height } = SHAPES[key];
    const rows = value.rows;
    const ok = Array.isArray(rows) && rows.length === height && rows.every((r) => Array.isArray(r) && r.length === eggsPerRow &&
      r.every((t) => wholeIn(t, 0, tilesPerRow - 1) !== null) && new Set(r).size === r.length);
    if (!ok) throw badBoard(`rows: ${height} rows of ${eggsPerRow} distinct egg tiles from 0 to ${tilesPerRow - 1}.`);
    return { key, board: rows.map((r) => r.slice().sort((a, b) => a - b)) };
  },
  boardJson: (difficulty, board) => ({ difficulty, rows: board }),
};
