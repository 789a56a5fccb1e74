// The verifier page's words for an outcome: each game in its own terms (cards by rank and suit,
// the crash point as 2.35x, the wheel number, the roll, each ladder game's board). Display only; games.js decides.

import { FULL_FLIGHT_MS, flownPoint } from './crash.js';
import { cardOf, cardText as rummyCard } from './rummy.js';
import { oneShotRows } from './oneshot.js';

const SUIT_SIGNS = { s: '\u2660', h: '\u2665', d: '\u2666', c: '\u2663' };
const RANK_NAMES = ['A', '2', '3', '4', '5', '6', '7', '8', '9', '10', 'J', 'Q', 'K'];

/** A card as "10♦": a code ("Td", "JK"), a {rank 1..13, suit} or a number 0..51 (spades A..K,
 *  then hearts, diamonds, clubs). */
export function cardText(card) {
  if (typeof card === 'number') return RANK_NAMES[card % 13] + SUIT_SIGNS['shdc'[Math.floor(card / 13)]];
  if (typeof card === 'string') {
    if (card === 'JK') return 'Joker';
    return (card[0] === 'T' ? '10' : card[0]) + SUIT_SIGNS[card[1]];
  }
  return RANK_NAMES[card.rank - 1] + SUIT_SIGNS[card.suit];
}

const cards = (list) => list.map(cardText).join(' ');
const ordinal = (n) => `${n}${n % 100 >= 11 && n % 100 <= 13 ? 'th' : ['th', 'st', 'nd', 'rd'][n % 10] ?? 'th'}`;

/** Hundredths as a multiplier: 235 is "2.35x". */
export const multiplierText = (hundredths) => `${Math.floor(hundredths / 100)}.${String(hundredths % 100).padStart(2, '0')}x`;

const times = (m) => `${m}x`;

// A race's gaps as the race cards word them; a nose or a short head is a photo finish.
const MARGIN_WORDS = {
  nose: 'a nose', short_head: 'a short head', head: 'a head', neck: 'a neck',
  half_length: 'half a length', one_length: 'a length', two_lengths: 'two lengths', three_plus: 'three lengths or more',
};
const marginWords = (code) => MARGIN_WORDS[code] ?? code;
const isPhoto = (code) => code === 'nose' || code === 'short_head';

/** A race: the order with the card's names, the winning margin, and each gap behind it. */
const raceRows = (o) => [
  ['Finishing order, winner first', o.order.map((n, i) => `${n} ${o.names[i]}`).join(', ')],
  ['Won by', `${marginWords(o.margin)}${isPhoto(o.margin) ? ' (a photo finish)' : ''}`],
  ['Margins, place by place', o.margins.map((m, i) => `${ordinal(i + 1)} to ${ordinal(i + 2)}: ${marginWords(m)}`).join(', ')],
];

/** A cricket innings ball by ball (a wicket as its method), then its runs and wickets. */
const inningsText = (i) => `${i.balls.map((b) => (b.wicket ? `W (${b.method.replace('_', ' ')})` : String(b.runs))).join(', ')}: ${i.runs} for ${i.wickets}`;

const CRICKET_RESULTS = { a: 0, b: 1 };

/** A cricket match: each innings, the result, the match total, the sixes and the first wicket. */
const cricketRows = (o) => [
  ...o.innings.map((i) => [`${i.team} innings`, inningsText(i)]),
  ['Result', o.result in CRICKET_RESULTS ? `${o.teams[CRICKET_RESULTS[o.result]]} win` : 'a tie'],
  ['Match total', String(o.total)], ['Sixes', String(o.sixes)],
  ['First wicket', o.firstWicketMethod === 'none' ? 'none fell' : o.firstWicketMethod.replace('_', ' ')],
];

/** A kabaddi duel: every raid by its side, then the score and the winner. */
const kabaddiRows = (o) => {
  const side = (s) => o.teams[s === 'a' ? 0 : 1];
  return [
    ['Raids, in order', o.raids.map((r) => `${side(r.by)}: ${r.event.replace('_', ' ')}`).join(', ')],
    ['Score', `${o.teams[0]} ${o.score.a}, ${o.teams[1]} ${o.score.b}`], ['Winner', side(o.winner)],
  ];
};

/** A football match: the score, then each goal by minute. */
const footballRows = (o) => [
  ['Score', `${o.teams[0]} ${o.home}, ${o.teams[1]} ${o.away}`],
  ['Goals, by minute', o.timeline.map((g) => `${g.minute}' ${o.teams[g.team === 'home' ? 0 : 1]}`).join(', ') || 'none'],
];

/** A money wheel's bonus in its own terms: the sides, the slot, the shuffled targets, the flappers. */
function bonusRows(bonus) {
  if (!bonus) return [];
  switch (bonus.type) {
    case 'coin_flip':
      return [['Coin flip', `red ${times(bonus.red)}, blue ${times(bonus.blue)}; the coin came up ${bonus.side}`]];
    case 'duel':
      return [['Duel', `left ${times(bonus.left)}, right ${times(bonus.right)}; the coin chose ${bonus.side}`]];
    case 'pachinko':
    case 'vault':
      return [[bonus.type === 'vault' ? 'Vault' : 'Pachinko', `slot ${bonus.slot + 1} of 100: ${times(bonus.multiplier)}`]];
    case 'cash_hunt':
    case 'bazaar_dash': {
      const targets = bonus.targets ?? bonus.stalls;
      return [[`${bonus.type === 'cash_hunt' ? 'Targets' : 'Stalls'}, first to last`, targets.map(times).join(' ')],
        ['Given to a bet with no pick', `number ${bonus.defaultIndex + 1}: ${times(targets[bonus.defaultIndex])}`]];
    }
    case 'crazy_time':
      return [['Bonus wheel', Object.entries(bonus.flappers).map(([fl, m]) => `${fl} ${times(m)}`).join(', ')]];
    default:
      return [];
  }
}

/** [label, text] rows of a game's outcome. `longestFlightMs` is the server's --crash-flight-ms. */
// A spin's reels row by row, its winning lines and what the spin paid, free spins included.
function slotRows(o) {
  const spinRows = (label, spin) => [
    [`${label}: stops`, spin.stops.join(' ')],
    [`${label}: window, top row first`, [0, 1, 2].map((row) => spin.window.map((column) => column[row]).join(' ')).join(' | ')],
    [`${label}: lines`, spin.lines.map((l) => `line ${l.line + 1} ${l.key} ${l.multiplier}x`).join(', ') || 'none'],
  ];
  const rows = spinRows('Spin', o);
  if (o.scatter) rows.push(['Scatter', `${o.scatter.multiplier}x`]);
  if (o.bonus?.triggered) o.bonus.spins.forEach((spin, i) => rows.push(...spinRows(`Free spin ${i + 1}`, spin)));
  rows.push(['Multiplier', `${o.multiplier}x`]);
  return rows;
}

export function outcomeRows(slug, o, { longestFlightMs = FULL_FLIGHT_MS } = {}) {
  switch (slug) {
    case 'crash': {
      const rows = [['Crash point', multiplierText(o.crashPoint)]];
      const flown = flownPoint(o.crashPoint, longestFlightMs);
      if (flown !== o.crashPoint) rows.push([`Flown (the flight ends by ${longestFlightMs} ms)`, multiplierText(flown)]);
      return rows;
    }
    case 'roulette':
      return [['Wheel number', `${o.number} (${o.color})`]];
    case 'roulette_eu':
      return [['Wheel number', `${o.number} (${o.colour})`]];
    case 'roulette_volt':
      return [['Struck before the draw', o.strikes.map((k) => `${k.number} \u00d7${k.level}`).join(', ')],
        ['Wheel number', `${o.number} (${o.colour})`]];
    case 'baccarat':
      return [['Player', `${cards(o.player)} (${o.playerTotal})`], ['Banker', `${cards(o.banker)} (${o.bankerTotal})`],
        ['Result', o.natural ? `${o.result} (a natural)` : o.result],
        ['Pairs', [o.playerPair ? 'player' : null, o.bankerPair ? 'banker' : null].filter(Boolean).join(', ') || 'none']];
    case 'dragon_tiger':
      return [['Dragon', cardText(o.dragon)], ['Tiger', cardText(o.tiger)], ['Result', o.result]];
    case 'lucky_seven':
      return [['Card', cardText(o.card)], ['Zone', o.zone]];
    case 'andar_bahar':
      return [['Joker', cardText(o.joker)], ['Andar', cards(o.andar)], ['Bahar', cards(o.bahar)],
        ['Match at card', String(o.position)], ['Winner', o.winner]];
    case 'seven_up_down':
      return [['Dice', o.dice.join(' and ')], ['Total', String(o.total)], ['Double', o.double ? 'yes' : 'no']];
    case 'dediver_odave':
      return [['Batter', cardText(o.batter)], ['Bowler', cardText(o.bowler)], ['Result', o.result]];
    case 'crazy_time':
    case 'neon_time':
      return [['Landed', `${o.landed} (segment ${o.position})`], ...bonusRows(o.bonus)];
    case 'dream_catcher':
      return [['Spins', o.segments.map((key, i) => `${key} (segment ${o.positions[i]})`).join(', ')],
        ['Multipliers applied', o.applied.join(', ') || 'none'], ['Number', `${o.number} at x${o.chain}`]];
    case 'sic_bo':
      return [['Dice', o.dice.join(', ')], ['Total', `${o.total}${o.triple ? ' (a triple)' : ''}`]];
    case 'crypto_prediction':
      if (o.status !== 'resolved') return [['Tape', 'NO PRICE (every stake returned)']];
      return [['Anchor', `${o.symbol} ${o.anchorPrice}`], ['Settlement', `${o.symbol} ${o.settlePrice}`], ['Direction', o.direction]];
    case 'car_roulette':
      return [['Landed', o.position === undefined ? o.car : `${o.car} (segment ${o.position})`]];
    case 'color_prediction':
      return [['Digit', `${o.digit} (${o.colors.join(' and ')}, ${o.size})`]];
    case 'animal_roulette':
      return [['Landed', `${o.animal} (${o.group}, segment ${o.position})`]];
    case 'lottery':
      return [['Draw', o.digits.join(' ')], ['Result', o.result]];
    case 'spin_wheel':
      return [['Position', `${o.position + 1} of 50`], ['Tiers', ['calm', 'steady', 'wild'].map((r) => o.tiers[r]).join(', ')]];
    case 'horse_racing':
    case 'dog_racing':
      return raceRows(o);
    case 'virtual_cricket':
      return cricketRows(o);
    case 'virtual_kabaddi':
      return kabaddiRows(o);
    case 'virtual_football':
      return footballRows(o);
    case 'keno':
      return [['Calling order', o.drawn.join(' ')], ['Drawn, ascending', [...o.drawn].sort((a, b) => a - b).join(' ')]];
    case 'dice':
      return [['Roll (0.00-99.99)', o.roll.toFixed(2)]];
    case 'dice_rolling':
      return [['Roll (0.00-99.99)', `${Math.floor(o.r / 100)}.${String(o.r % 100).padStart(2, '0')}`]];
    case 'mines':
      // A bet with n mines hides them under the first n tiles of the order.
      return [['Tile order (a bet with n mines has them under the first n)', o.order.join(' ')],
        ...[1, 3, 5, 10, 24].map((n) => [`Mines with ${n}`, o.order.slice(0, n).sort((a, b) => a - b).join(' ')])];
    case 'rickshaw_run':
      return Object.entries(o.hit).map(([key, lanes]) => {
        const first = lanes.indexOf(true);
        return [`First lane with traffic on ${key}`, first < 0 ? `none of ${lanes.length}` : `lane ${first + 1} of ${lanes.length}`];
      });
    case 'pump':
      return Object.entries(o.burstAt).map(([key, at]) => [`Bursts on ${key}`, at === 0 ? 'never' : `on the ${ordinal(at)} pump`]);
    case 'dragon_tower':
      return Object.entries(o.rows).map(([key, rows]) => [`Egg tiles on ${key}, bottom row first`, rows.map((r) => r.join(',')).join(' | ')]);
    case 'teen_patti_dealer':
      return [['Player', cards(o.player)], ['Dealer', cards(o.dealer)]];
    case 'jackpot_3patti':
      return [['Hand', cards(o.cards)]];
    case 'card_finding':
      return Object.entries(o.prizes).map(([layout, prize]) => [`Prize on a board of ${layout}`, `position ${prize}`]);
    case 'casino_dice':
      return [['Dice', `${o.d1} and ${o.d2} (total ${o.d1 + o.d2})`]];
    case 'head_tail':
      return [['Flips, first to tenth (a run stops at its first miss)', o.flips.join(' ')]];
    case 'hilo':
      return [['Card in hand', cardText(o.sequence[0])], ['Then', cards(o.sequence.slice(1))]];
    case 'video_poker_jb':
      return [['Dealt', cards(o.dealt)], ['Draw pile, in order', cards(o.pile)]];
    case 'blackjack':
      return [['Player', cards([o.shoe[0], o.shoe[2]])], ['Dealer (up, hole)', cards([o.shoe[1], o.shoe[3]])],
        ['Next from the shoe', cards(o.shoe.slice(4, 20))]];
    case 'pai_gow_poker':
      return [['Player', cards(o.player)], ['Dealer', cards(o.dealer)]];
    case 'rummy': {
      const ids = (list) => list.map((id) => `${rummyCard(cardOf(id))}#${id}`).join(' ');
      return [['Shuffled order, top first', ids(o.order)],
        ...o.hands.map((hand, seat) => [`Seat ${seat} hand`, ids(hand)]),
        ['Cut card', ids([o.cutCard])], ['Wild rank', o.wildRank === 1 ? 'aces' : String(o.wildRank)],
        ['Open pile', ids([o.openCard])], ['Closed pile, top first', ids(o.closed)]];
    }
    case 'ludo': {
      const dice = ['Dice, roll by roll', o.dice.join(' ')];
      if (!o.replayed) return [[`First ${o.dice.length} rolls (paste the moves to replay the hand)`, o.dice.join(' ')]];
      if (o.refused) return [['Replay', `refused: ${o.refused}`], dice];
      return [['Replay', o.finished ? `finished (${o.reason === 'turn_limit' ? 'at the action cap, on progress' : 'tokens home'})` : 'not finished: more moves are needed'],
        ['Winners', o.winners.length ? o.winners.map((s) => `seat ${s}`).join(', ') : 'none yet'],
        ['Moves replayed', String(o.moves)], dice,
        ...o.tokens.map((row, seat) => [`Seat ${seat} tokens (-1 yard, 56 home)`, `${row.join(' ')}; ${o.homeCounts[seat]} home`])];
    }
    case 'jhandi_munda':
      return [['Dice, in landing order', o.dice.join(' ')]];
    case 'fish_shooting':
      return [['Shot float', o.float.toFixed(10)], ...o.kills.map((k) => [
        `${k.name} \u00d7${k.multiple} (kills below ${((10000 - o.edgeBps) / 10000 / k.multiple).toFixed(6)})`, k.killed ? 'killed' : 'missed'])];
    case 'slots_lantern':
    case 'slots_volt77':
    case 'slots_fruit_bazaar':
    case 'slots_gems':
    case 'slots_cricket':
    case 'slots_diwali':
      return slotRows(o);
    default:
      return oneShotRows(slug, o) ?? [];
  }
}
