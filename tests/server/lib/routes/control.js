// Test controls under "/__control", served to loopback callers only: drop or silence the
// realtime connections, expire tokens, inject REST faults, push arbitrary events, manage
// players and read password-reset codes.

import { ApiError, notFound, validationError } from '../errors.js';
import { Auth } from '../http/router.js';
import { formatMoney, parseMoney } from '../money.js';
import { NAMESPACES } from '../realtime/index.js';
import { DEFAULT_CURRENCY } from '../state.js';
import { demoPurse, playerPurse } from '../games/purse.js';
import { pinSeeds } from '../games/fairness.js';
import { readCodes, readScriptedHand } from '../games/teenpatti.js';
import { readScriptedDeal } from '../games/dediverodave.js';
import { readScriptedDeal as readAndarBaharDeal } from '../games/andarbahar.js';
import { readScriptedDeal as readDragonTigerDeal } from '../games/dragontiger.js';
import { readScriptedDeal as readSevenUpDownRoll } from '../games/sevenupdown.js';
import { readScriptedDeal as readSicBoDeal } from '../games/sicbo.js';
import { readScriptedDeal as readCarRouletteDeal } from '../games/carroulette.js';
import { readScriptedDeal as readKenoDeal } from '../games/keno.js';
import { readScriptedDeal as readLotteryDeal } from '../games/lottery.js';
import { readScriptedDeal as readLuckySevenDeal } from '../games/luckyseven.js';
import { readScriptedDeal as readCryptoDeal } from '../games/cryptoprediction.js';
import { readScriptedDeal as readSpinWheelDeal } from '../games/spinwheel.js';
import { readScriptedDeal as readAnimalDeal } from '../games/animalroulette.js';
import { readScriptedDeal as readHorseRace } from '../games/horseracing.js';
import { readScriptedDeal as readDogRace } from '../games/dogracing.js';
import { readScriptedDeal as readCricketMatch } from '../games/cricket.js';
import { readScriptedDeal as readKabaddiDuel } from '../games/kabaddi.js';
import { readScriptedDeal as readFootballMatch } from '../games/football.js';
import { readSequence } from '../games/hilo.js';
import { readScriptedFlips } from '../games/headtail.js';
import { readScriptedDeal as readPokerDeal } from '../games/videopoker.js';
import { readScriptedShoe } from '../games/blackjack.js';
import { readScriptedHands } from '../games/paigow.js';
import { readScriptedShoe as readBaccaratShoe } from '../games/baccarat.js';
import { readScriptedNumber } from '../games/rouletteeu.js';
import { readScriptedStrikes } from '../games/roulettevolt.js';
import { readControl as readCasinoDiceControl } from '../games/casinodice.js';
import { badScript as badJhandiMundaScript, readScriptedDice } from '../games/jhandimunda.js';
import { SLOTS_SLUGS, isSlots, readSlotsScript } from '../games/slots.js';
import { registerArenaControls } from './arenacontrol.js';
import { registerSeatControls } from './seatcontrol.js';
import { registerOneShotControls } from './oneshotcontrol.js';

const DROP_MODES = ['close', 'terminate', 'disconnect'];
const DROP_PHASES = ['open', 'locked', 'drawn', 'settled'];
const DEPOSIT_MOVES = ['confirmed', 'credited', 'failed', 'expired'];
const WITHDRAWAL_MOVES = ['approved', 'paid', 'rejected'];

const flag = (query, body, name) => {
  const v = query.get(name) ?? (body ? body[name] : undefined);
  return v === true || v === '1' || v === 'true';
};

export function registerControl(router, app) {
  const { state, tokens, faults } = app;
  const rt = () => app.realtime;
  registerSeatControls(router, app);
  const any = (pattern, handler) => {
    router.get(pattern, Auth.None, handler);
    router.post(pattern, Auth.None, handler);
  };

  registerArenaControls(router, app);
  registerOneShotControls(router, app);

  any('/__control/status', () => {
    const rounds = {};
    for (const [slug, g] of app.rounds.games) rounds[slug] = { roundId: g.round?.id ?? null, phase: g.round?.phase ?? null };
    return {
      silent: rt().silence.silent,
      heldUpgrades: rt().silence.held.length,
      connections: rt().counts(),
      players: state.players.size,
      ledgerLines: state.ledger.length,
      tokenGeneration: state.tokenGeneration,
      rounds,
      seats: app.tables.liveTables(),
      faults: faults.list.length,
    };
  });

  // The patti tables' test knobs: Teen Patti's next deal, decision time and voiding an open hand;
  // Jackpot 3 Patti's next hand.
  router.post('/__control/teen-patti', Auth.None, ({ body }) => {
    const game = app.instant.teenPatti;
    const b = body && typeof body === 'object' ? body : {};
    if (b.nextHand !== undefined) game.nextHand = b.nextHand === null ? null : readScriptedHand(b.nextHand);
    if (b.decisionMs !== undefined) {
      if (!Number.isInteger(b.decisionMs) || b.decisionMs < 0) throw validationError({ decisionMs: ['A whole number of milliseconds, 0 or more.'] });
      game.decisionMs = b.decisionMs;
    }
    if (b.nextJackpotHand !== undefined) {
      const cards = b.nextJackpotHand === null ? null : readCodes(b.nextJackpotHand, 3);
      if (b.nextJackpotHand !== null && cards === null) throw validationError({ nextJackpotHand: ['Three distinct card codes.'] });
      app.instant.jackpot3Patti.nextHand = cards;
    }
    if (b.voidBet !== undefined) {
      const bet = app.bets.get(Number(b.voidBet));
      const player = bet ? state.players.get(bet.userId) : null;
      if (!bet || bet.slug !== 'teen_patti_dealer' || !player) throw notFound('No such Teen Patti bet.');
      game.void(bet, playerPurse(state, player));
    }
    return { nextHand: game.nextHand, decisionMs: game.decisionMs, nextJackpotHand: app.instant.jackpot3Patti.nextHand };
  });

  // Video poker's test knobs: the next deal's five cards and draw pile (null clears it), taken
  // once, and voiding an open hand (its stake returned).
  router.post('/__control/video-poker', Auth.None, ({ body }) => {
    const game = app.instant.videoPoker;
    const b = body && typeof body === 'object' ? body : {};
    if (b.nextDeal !== undefined) game.nextDeal = b.nextDeal === null ? null : readPokerDeal(b.nextDeal);
    if (b.voidBet !== undefined) {
      const bet = app.bets.get(Number(b.voidBet));
      const player = bet ? state.players.get(bet.userId) : null;
      if (!bet || bet.slug !== 'video_poker_jb' || !player) throw notFound('No such video poker bet.');
      game.void(bet, playerPurse(state, player));
    }
    return { nextDeal: game.nextDeal };
  });

  // Blackjack's test knobs: the top of the next deal's shoe (taken once) and voiding an open hand.
  router.post('/__control/blackjack', Auth.None, ({ body }) => {
    const game = app.instant.blackjack;
    const b = body && typeof body === 'object' ? body : {};
    if (b.nextShoe !== undefined) game.nextShoe = readScriptedShoe(b.nextShoe);
    if (b.voidBet !== undefined) {
      const bet = app.bets.get(Number(b.voidBet));
      const player = bet ? state.players.get(bet.userId) : null;
      if (!bet || bet.slug !== 'blackjack' || !player) throw notFound('No such blackjack bet.');
      game.void(bet, playerPurse(state, player));
    }
    // Every player's open hands, so a test can tell a re-bet from a read-back.
    const openHands = [...app.bets.values()].filter((bet) => bet.slug === 'blackjack' && bet.status === 'open').length;
    return { nextShoe: game.nextShoe, openHands };
  });

  // Card Finding's test knob: the next bet's prize position (null clears it), taken once.
  router.post('/__control/card-finding', Auth.None, ({ body }) => {
    const game = app.instant.cardFinding;
    const b = body && typeof body === 'object' ? body : {};
    if (b.nextPrize !== undefined) {
      if (b.nextPrize !== null && !(Number.isInteger(b.nextPrize) && b.nextPrize >= 0)) {
        throw validationError({ nextPrize: ['A card position, 0 or more, or null.'] });
      }
      game.nextPrize = b.nextPrize;
    }
    return { nextPrize: game.nextPrize };
  });

  // Casino dice's test knob: the next bet's two dice {d1, d2} (null clears it), rolled once.
  router.post('/__control/casino-dice', Auth.None, ({ body }) => readCasinoDiceControl(body, app.instant.casinoDice));
  // Heads or tails' test knob: the next bet's flips (null clears them), taken once.
  router.post('/__control/head-tail', Auth.None, ({ body }) => {
    const game = app.instant.headTail;
    const b = body && typeof body === 'object' ? body : {};
    if (b.nextFlips !== undefined) game.nextFlips = b.nextFlips === null ? null : readScriptedFlips(b.nextFlips);
    return { nextFlips: game.nextFlips };
  });
  // Jhandi Munda's test knob: the next roll's six symbols (null clears them), taken once.
  router.post('/__control/jhandi-munda', Auth.None, ({ body }) => {
    const game = app.instant.jhandiMunda;
    const b = body && typeof body === 'object' ? body : {};
    if (b.nextDice !== undefined) {
      const dice = b.nextDice === null ? null : readScriptedDice(b.nextDice);
      if (b.nextDice !== null && dice === null) throw badJhandiMundaScript();
      game.nextDice = dice;
    }
    return { nextDice: game.nextDice };
  });

  // Percentile dice's test knob: the next roll in hundredths, 0 to 9999 (null clears it), taken once.
  router.post('/__control/dice-rolling', Auth.None, ({ body }) => {
    const game = app.instant.diceRolling;
    const b = body && typeof body === 'object' ? body : {};
    if (b.nextRoll !== undefined) {
      if (b.nextRoll !== null && !(Number.isInteger(b.nextRoll) && b.nextRoll >= 0 && b.nextRoll <= 9999)) {
        throw validationError({ nextRoll: ['A roll in hundredths, 0 to 9999, or null.'] });
      }
      game.nextRoll = b.nextRoll;
    }
    return { nextRoll: game.nextRoll };
  });

  // The slot machines' test knob: the next spin of a slug, taken once: its stops (and a trigger's
  // free-spin stops), a window key sent empty, another machine id sent, a trigger paying fewer
  // free spins; its reply held `holdMs` (on the demo route with "demo": true); the next
  // `failBalance` balance reads refused (a demo session's reads with "demo": true). {"slug", "clear": true} drops the slug's script.
  router.post('/__control/slots', Auth.None, ({ body }) => {
    const b = body && typeof body === 'object' && !Array.isArray(body) ? body : {};
    if (b.failBalance !== undefined) {
      if (!Number.isInteger(b.failBalance) || b.failBalance < 1) throw validationError({ failBalance: ['How many balance reads fail, 1 or more.'] });
      faults.add({ method: 'GET', path: b.demo === true ? '/demo/session' : '/wallet/balance', status: 503, count: b.failBalance });
      if (b.slug === undefined) return { failBalance: b.failBalance };
    }
    if (!isSlots(b.slug)) throw validationError({ slug: [`One of ${SLOTS_SLUGS.join(', ')}.`] });
    const game = app.instant.slots;
    if (b.clear === true) {
      game.next.delete(b.slug);
      return { slug: b.slug, next: null };
    }
    const script = { ...(game.next.get(b.slug) ?? {}), ...readSlotsScript(b) };
    if (b.holdMs !== undefined) {
      if (!Number.isInteger(b.holdMs) || b.holdMs < 1 || b.holdMs > 60000) throw validationError({ holdMs: ['1 to 60000 ms.'] });
      const path = `${b.demo === true ? '/demo' : ''}/games/${b.slug}/bet`;
      faults.add({ method: 'POST', path, delayMs: b.holdMs });
    }
    game.next.set(b.slug, script);
    return { slug: b.slug, next: script, ...(b.holdMs !== undefined ? { holdMs: b.holdMs } : {}) };
  });

  // Dediver Odave's test knob: the next over's two cards (null clears it), drawn once.
  router.post('/__control/dediver-odave', Auth.None, ({ body }) => {
    const game = app.rounds.get('dediver_odave');
    if (!game) throw notFound('Dediver Odave is not running (see --round-slugs).');
    const b = body && typeof body === 'object' ? body : {};
    if (b.nextDeal !== undefined) {
      const deal = b.nextDeal === null ? null : readScriptedDeal(b.nextDeal);
      if (b.nextDeal !== null && deal === null) {
        throw validationError({ nextDeal: ['Two cards {batter, bowler}, each {rank 1..13, suit s|h|d|c}, or null.'] });
      }
      game.nextDeal = deal;
    }
    return { nextDeal: game.nextDeal, roundId: game.round?.id ?? null, phase: game.round?.phase ?? null };
  });

  // Dragon Tiger's and Lucky Seven's test knobs: the next round's cards (null clears them),
  // drawn once.
  const scriptedDeal = (path, slug, name, read, shape) =>
    router.post(path, Auth.None, ({ body }) => {
      const game = app.rounds.get(slug);
      if (!game) throw notFound(`${name} is not running (see --round-slugs).`);
      const b = body && typeof body === 'object' ? body : {};
      if (b.nextDeal !== undefined) {
        const deal = b.nextDeal === null ? null : read(b.nextDeal);
        if (b.nextDeal !== null && deal === null) throw validationError({ nextDeal: [shape] });
        game.nextDeal = deal;
      }
      return { nextDeal: game.nextDeal, roundId: game.round?.id ?? null, phase: game.round?.phase ?? null };
    });
  scriptedDeal('/__control/dragon-tiger', 'dragon_tiger', 'Dragon Tiger', readDragonTigerDeal,
    'Two cards {dragon, tiger}, each {rank 1..13, suit s|h|d|c}, or null.');
  // Sic Bo's test knobs: the next roll (taken once; null clears it), the link dropped just after
  // the next draw went out, and the next player bet's answer held until the next round opens.
  router.post('/__control/sic-bo', Auth.None, ({ body }) => {
    const game = app.rounds.get('sic_bo');
    if (!game) throw notFound('Sic Bo is not running (see --round-slugs).');
    const b = body && typeof body === 'object' ? body : {};
    if (b.nextDeal !== undefined) {
      const deal = b.nextDeal === null ? null : readSicBoDeal(b.nextDeal);
      if (b.nextDeal !== null && deal === null) throw validationError({ nextDeal: ['Three dice {dice: [a, b, c]}, each 1..6, or null.'] });
      game.nextDeal = deal;
    }
    if (b.dropMidRoll !== undefined && typeof b.dropMidRoll !== 'boolean') throw validationError({ dropMidRoll: ['true or false.'] });
    if (b.holdBetAnswer !== undefined && typeof b.holdBetAnswer !== 'boolean') throw validationError({ holdBetAnswer: ['true or false.'] });
    if (b.dropMidRoll) game.afterPhase('drawn', () => app.realtime.drop('close'));
    if (b.holdBetAnswer !== undefined) game.holdBetAnswer = b.holdBetAnswer;
    return {
      nextDeal: game.nextDeal, holdBetAnswer: game.holdBetAnswer, dropArmed: b.dropMidRoll === true,
      roundId: game.round?.id ?? null, phase: game.round?.phase ?? null,
    };
  });
  scriptedDeal('/__control/lucky-seven', 'lucky_seven', 'Lucky Seven', readLuckySevenDeal,
    'One card {card: {rank 1..13, suit s|h|d|c}}, or null.');
  // Seven Up Down's test knobs: the next round's two dice (null clears them), drawn once, and
  // `holdBetAck`: the next bet is taken at once but answered only just after the next round has
  // opened (a late acknowledgement).
  router.post('/__control/seven-up-down', Auth.None, ({ body }) => {
    const game = app.rounds.get('seven_up_down');
    if (!game) throw notFound('Seven Up Down is not running (see --round-slugs).');
    const b = body && typeof body === 'object' ? body : {};
    if (b.nextDeal !== undefined) {
      const deal = b.nextDeal === null ? null : readSevenUpDownRoll(b.nextDeal);
      if (b.nextDeal !== null && deal === null) throw validationError({ nextDeal: ['Two dice {dice: [a, b]}, each a face 1..6, or null.'] });
      game.nextDeal = deal;
    }
    if (b.holdBetAck !== undefined) game.holdBetAnswer = b.holdBetAck === true;
    return { nextDeal: game.nextDeal, holdBetAck: game.holdBetAnswer === true, roundId: game.round?.id ?? null, phase: game.round?.phase ?? null };
  });
  scriptedDeal('/__control/lottery', 'lottery', 'Lottery', readLotteryDeal, 'A draw {digits: [four digits 0..9]}, or null.');
  scriptedDeal('/__control/crypto-prediction', 'crypto_prediction', 'Crypto Prediction', readCryptoDeal,
    '{direction: up, down, flat or void}, or null.');
  // Spin Wheel's test knob: the next draw (null clears it), taken once; without a position on the
  // wheel it must name every ring's tier, as a draw the client cannot land on.
  scriptedDeal('/__control/spin-wheel', 'spin_wheel', 'Spin Wheel', readSpinWheelDeal,
    '{position: 0..49}, or {position?: any integer, tiers: {calm, steady, wild}} with keys such as "calm_2", or null.');
  // Car Roulette's next draw: a segment (the ring names its car), or a car alone, which draws an
  // outcome without a position.
  scriptedDeal('/__control/car-roulette', 'car_roulette', 'Car Roulette', readCarRouletteDeal,
    'A segment {position: 0..47}, or a car alone {car: a class key}, or null.');
  // Animal Roulette's next draw: a ring segment, or an animal alone for an outcome without a position.
  scriptedDeal('/__control/animal-roulette', 'animal_roulette', 'Animal Roulette', readAnimalDeal,
    '{position: 0..59}, {animal: an animal key} for a draw without a position, or null.');
  // The race tables' next finishing order, every gap at the one margin given.
  scriptedDeal('/__control/horse-racing', 'horse_racing', 'Horse Racing', readHorseRace,
    'A finishing order {order: [1..8 once each], margin}, or null.');
  scriptedDeal('/__control/dog-racing', 'dog_racing', 'Dog Racing', readDogRace,
    'A finishing order {order: [1..6 once each], margin}, or null.');
  // The virtual sports' next match, as the screens replay it.
  scriptedDeal('/__control/virtual-cricket', 'virtual_cricket', 'Virtual Cricket', readCricketMatch,
    'Two innings {innings: [[balls], [balls]]}, each ball 0, 1, 2, 3, 4, 6 or a wicket\'s method (caught, bowled, lbw, run_out, stumped), six balls or fewer ending on the second wicket; or null.');
  scriptedDeal('/__control/virtual-kabaddi', 'virtual_kabaddi', 'Virtual Kabaddi', readKabaddiDuel,
    'A duel {raids: [touch, tackle, bonus, super_tackle or super_raid, ...]} that ends on its last raid, a side reaching 10; or null.');
  scriptedDeal('/__control/virtual-football', 'virtual_football', 'Virtual Football', readFootballMatch,
    'A match {timeline: [{team: home or away, minute: 1..90}]}, six goals a side at most; or null.');

  // Andar Bahar's test knob: the next round's joker and the cards after it (null clears it), dealt
  // once until the first card of the joker's rank.
  router.post('/__control/andar-bahar', Auth.None, ({ body }) => {
    const game = app.rounds.get('andar_bahar');
    if (!game) throw notFound('Andar Bahar is not running (see --round-slugs).');
    const b = body && typeof body === 'object' ? body : {};
    if (b.nextDeal !== undefined) {
      const deal = b.nextDeal === null ? null : readAndarBaharDeal(b.nextDeal);
      if (b.nextDeal !== null && deal === null) {
        throw validationError({ nextDeal: ['{joker, cards}: cards {rank 1..13, suit s|h|d|c}, one of them of the joker\'s rank.'] });
      }
      game.nextDeal = deal;
    }
    return { nextDeal: game.nextDeal, roundId: game.round?.id ?? null, phase: game.round?.phase ?? null };
  });

  // The wheel tables' test knobs: the next pocket drawn (null clears it) and, on the struck-number
  // table, the next round's strikes (taken at its lock; [] strikes nothing, null clears it).
  const WHEELS = ['roulette_eu', 'roulette_volt'];
  router.post('/__control/roulette', Auth.None, ({ body }) => {
    const b = body && typeof body === 'object' ? body : {};
    const slug = b.slug ?? 'roulette_eu';
    if (!WHEELS.includes(slug)) throw validationError({ slug: [`One of ${WHEELS.join(', ')}.`] });
    const game = app.rounds.get(slug);
    if (!game) throw notFound('That wheel is not running (see --round-slugs).');
    if (b.nextStrikes !== undefined && slug !== 'roulette_volt') throw validationError({ nextStrikes: ['Only roulette_volt strikes pockets.'] });
    const pocket = b.nextNumber === undefined || b.nextNumber === null ? null : readScriptedNumber(b.nextNumber);
    if (b.nextNumber !== undefined && b.nextNumber !== null && pocket === null) throw validationError({ nextNumber: ['A pocket 0 to 36, or null.'] });
    const strikes = b.nextStrikes === undefined || b.nextStrikes === null ? null : readScriptedStrikes(b.nextStrikes);
    if (b.nextStrikes !== undefined && b.nextStrikes !== null && strikes === null) {
      throw validationError({ nextStrikes: ['A list of {number 0..36, level 1..1000}, each pocket once, or null.'] });
    }
    if (b.nextNumber !== undefined) game.nextDeal = pocket;
    if (b.nextStrikes !== undefined) game.nextStrikes = strikes;
    return {
      slug,
      nextNumber: game.nextDeal?.number ?? null,
      nextStrikes: game.nextStrikes,
      roundId: game.round?.id ?? null,
      phase: game.round?.phase ?? null,
    };
  });

  // Baccarat's test knob: the next coup's cards in shoe order (player, banker, player, banker,
  // then the third cards as the rules draw them; null clears it), dealt once.
  router.post('/__control/baccarat', Auth.None, ({ body }) => {
    const game = app.rounds.get('baccarat');
    if (!game) throw notFound('Baccarat is not running (see --round-slugs).');
    const b = body && typeof body === 'object' ? body : {};
    if (b.nextShoe !== undefined) {
      const deal = b.nextShoe === null ? null : readBaccaratShoe(b.nextShoe);
      if (b.nextShoe !== null && deal === null) {
        throw validationError({ nextShoe: ['Cards {rank 1..13, suit s|h|d|c} in shoe order, as many as the rules draw (4 to 6), or null.'] });
      }
      game.nextDeal = deal;
    }
    return { nextDeal: game.nextDeal, roundId: game.round?.id ?? null, phase: game.round?.phase ?? null };
  });

  // A round table's next round, the same on every run for tests that capture it: its seed from a
  // new chain ending in `lastLink` (64 hex digits), its id (above every id given so far) and a
  // hold after its settlement, so the table stays on it; `resume` opens the next round of a
  // held table at once.
  router.post('/__control/round-table', Auth.None, ({ body }) => {
    const b = body && typeof body === 'object' ? body : {};
    const game = typeof b.slug === 'string' ? app.rounds.get(b.slug) : null;
    if (!game) throw notFound('That round game is not running (see --round-slugs).');
    const next = { ...(game.nextRound ?? {}) };
    if (b.lastLink !== undefined) {
      if (typeof b.lastLink !== 'string' || !/^[0-9a-f]{64}$/.test(b.lastLink)) {
        throw validationError({ lastLink: ['A chain link: 64 lower-case hex digits.'] });
      }
      next.lastLink = b.lastLink;
    }
    if (b.roundId !== undefined) {
      if (!Number.isInteger(b.roundId) || b.roundId <= (state.counters.round ?? 0)) {
        throw validationError({ roundId: [`A whole number above ${state.counters.round ?? 0}, the last round id given.`] });
      }
      next.roundId = b.roundId;
    }
    if (b.hold !== undefined) next.hold = b.hold === true;
    if (Object.keys(next).length > 0) game.nextRound = next;
    if (b.holdAck !== undefined) game.holdNextAck = b.holdAck === true;
    if (b.holdBetAck !== undefined) game.holdBetAnswer = b.holdBetAck === true;
    if (b.betAckWithoutBalance !== undefined) game.betAnswerWithoutBalance = b.betAckWithoutBalance === true;
    const resumed = b.resume === true ? game.resume() : false;
    return {
      nextRound: game.nextRound,
      held: game.held?.id ?? null,
      resumed,
      holdAck: game.holdNextAck,
      holdBetAck: game.holdBetAnswer,
      betAckWithoutBalance: game.betAnswerWithoutBalance,
      roundId: game.round?.id ?? null,
      phase: game.round?.phase ?? null,
    };
  });

  // Keno's test knobs: the next draw {drawn: [20 different numbers 1..80]} (taken once; null
  // clears it), the link dropped just after the next draw went out, and the next draw's push left
  // out (the room learns the draw only from the settlement, as after a lost event).
  router.post('/__control/keno', Auth.None, ({ body }) => {
    const game = app.rounds.get('keno');
    if (!game) throw notFound('Keno is not running (see --round-slugs).');
    const b = body && typeof body === 'object' ? body : {};
    if (b.nextDeal !== undefined) {
      const deal = b.nextDeal === null ? null : readKenoDeal(b.nextDeal);
      if (b.nextDeal !== null && deal === null) throw validationError({ nextDeal: ['A draw {drawn: [...]}: 20 different numbers of 1 to 80, or null.'] });
      game.nextDeal = deal;
    }
    for (const flag of ['dropMidDraw', 'skipDrawnPush']) {
      if (b[flag] !== undefined && typeof b[flag] !== 'boolean') throw validationError({ [flag]: ['true or false.'] });
    }
    if (b.dropMidDraw) game.afterPhase('drawn', () => app.realtime.drop('close'));
    if (b.skipDrawnPush !== undefined) game.skipNextDrawnPush = b.skipDrawnPush;
    return {
      nextDeal: game.nextDeal, dropArmed: b.dropMidDraw === true, skipDrawnPush: game.skipNextDrawnPush,
      roundId: game.round?.id ?? null, phase: game.round?.phase ?? null,
    };
  });

  // Hi-Lo's test knobs: the next bet's sealed sequence (real or demo, taken once; null clears it)
  // and voiding an open chain.
  router.post('/__control/hilo', Auth.None, ({ body }) => {
    const game = app.instant.hilo;
    const b = body && typeof body === 'object' ? body : {};
    if (b.nextSequence !== undefined) game.nextSequence = b.nextSequence === null ? null : readSequence(b.nextSequence);
    if (b.voidBet !== undefined) {
      const bet = app.bets.get(Number(b.voidBet));
      const player = bet ? state.players.get(bet.userId) : null;
      if (!bet || bet.slug !== 'hilo' || !player) throw notFound('No such Hi-Lo bet.');
      game.void(bet, playerPurse(state, player));
    }
    return { nextSequence: game.nextSequence ? game.nextSequence.map((c) => c.code) : null };
  });

  // The ladder games' test knobs: the next board of a choice (real or demo, taken once; null
  // clears them), voiding an open bet, the idle time-out and a clock moved ahead to pass it.
  router.post('/__control/ladder', Auth.None, ({ body }) => {
    const b = body && typeof body === 'object' ? body : {};
    const game = app.instant.ladder(b.slug);
    if (!game) throw validationError({ slug: ['One of mines, rickshaw_run, pump or dragon_tower.'] });
    if (b.actionTimeoutMs !== undefined) {
      if (!Number.isInteger(b.actionTimeoutMs) || b.actionTimeoutMs < 1) throw validationError({ actionTimeoutMs: ['A whole number of milliseconds, 1 or more.'] });
      for (const ladder of app.instant.ladders.values()) ladder.actionTimeoutMs = b.actionTimeoutMs;
    }
    if (b.advanceClockMs !== undefined) {
      if (!Number.isInteger(b.advanceClockMs) || b.advanceClockMs < 0) throw validationError({ advanceClockMs: ['A whole number of milliseconds, 0 or more.'] });
      app.instant.ladderClock.advance(b.advanceClockMs);
    }
    if (b.nextBoard !== undefined) game.pin(b.nextBoard);
    if (b.voidBet !== undefined) {
      if (typeof b.voidBet === 'string' && b.voidBet.startsWith('demo_bet_')) {
        const session = app.demo.sessions.get(String(b.demoSession ?? ''));
        const bet = session?.bets.get(b.voidBet);
        if (!bet || bet.slug !== game.slug) throw notFound(`No such ${game.rules.name} demo bet in that demo session.`);
        game.void(bet, demoPurse(session));
      } else {
        const bet = app.bets.get(Number(b.voidBet));
        const player = bet ? state.players.get(bet.userId) : null;
        if (!bet || bet.slug !== game.slug || !player) throw notFound(`No such ${game.rules.name} bet.`);
        game.void(bet, playerPurse(state, player));
      }
    }
    return { slug: game.slug, nextBoards: game.pinned(), actionTimeoutMs: game.actionTimeoutMs };
  });

  // Pai Gow's test knobs: the next deal's seven cards each (null clears them), taken once, and
  // the setting clock.
  router.post('/__control/pai-gow', Auth.None, ({ body }) => {
    const game = app.instant.paiGow;
    const b = body && typeof body === 'object' ? body : {};
    if (b.nextHands !== undefined) {
      const hands = b.nextHands === null ? null : readScriptedHands(b.nextHands);
      if (b.nextHands !== null && hands === null) {
        throw validationError({ nextHands: ['Seven distinct card codes (such as "As", "Td" or "JK") for player and dealer.'] });
      }
      game.nextHands = hands;
    }
    if (b.settingMs !== undefined) {
      if (!Number.isInteger(b.settingMs) || b.settingMs < 0) throw validationError({ settingMs: ['A whole number of milliseconds, 0 or more.'] });
      game.settingMs = b.settingMs;
    }
    return { nextHands: game.nextHands, settingMs: game.settingMs };
  });

  // The crash game's test knobs: the next round's crash point, a hold on "round.action" answers,
  // and a hold on the cash-outs themselves (socket and REST alike).
  router.post('/__control/crash', Auth.None, ({ body }) => {
    const game = app.rounds.get('crash');
    if (!game) throw notFound('The crash game is not running (see --round-slugs).');
    const b = body && typeof body === 'object' ? body : {};
    if (b.nextCrashPoint !== undefined) {
      const units = b.nextCrashPoint === null ? null : parseMoney(b.nextCrashPoint);
      if (b.nextCrashPoint !== null && (units === null || units < 10000n || units % 100n !== 0n)) {
        throw validationError({ nextCrashPoint: ['A crash point is a multiplier of 1.00 or more with at most two decimals, or null.'] });
      }
      game.nextCrashPoint = units === null ? null : Number(units / 100n);
    }
    if (b.holdAckMs !== undefined) {
      if (!Number.isInteger(b.holdAckMs) || b.holdAckMs < 0) throw validationError({ holdAckMs: ['A whole number of milliseconds, 0 or more.'] });
      game.holdAckMs = b.holdAckMs;
    }
    if (b.holdActionMs !== undefined) {
      if (!Number.isInteger(b.holdActionMs) || b.holdActionMs < 0) throw validationError({ holdActionMs: ['A whole number of milliseconds, 0 or more.'] });
      game.holdActionMs = b.holdActionMs;
    }
    return {
      nextCrashPoint: game.nextCrashPoint === null ? null : formatMoney(BigInt(game.nextCrashPoint) * 100n),
      holdAckMs: game.holdAckMs,
      holdActionMs: game.holdActionMs,
      roundId: game.round?.id ?? null,
      phase: game.round?.phase ?? null,
    };
  });

  // At once, or with `slug` and `phase` armed for that game's next event of the phase (just
  // after it went out, so a client has it when the link goes: a drop mid-deal).
  any('/__control/drop', ({ query, body }) => {
    const read = (name) => query.get(name) ?? (body && body[name]) ?? null;
    const mode = read('mode') ?? 'close';
    if (!DROP_MODES.includes(mode)) throw validationError({ mode: [`One of ${DROP_MODES.join(', ')}.`] });
    const slug = read('slug');
    const phase = read('phase');
    if (slug === null && phase === null) return { dropped: rt().drop(mode), mode };
    const game = slug === null ? null : app.rounds.get(slug);
    if (!game) throw notFound('That round game is not running (see --round-slugs).');
    if (!DROP_PHASES.includes(phase)) throw validationError({ phase: [`One of ${DROP_PHASES.join(', ')}.`] });
    game.afterPhase(phase, () => rt().drop(mode));
    return { armed: true, mode, slug, phase, roundId: game.round?.id ?? null };
  });

  any('/__control/disconnect-namespace', ({ query, body }) => {
    const ns = query.get('ns') ?? (body && body.ns);
    if (!NAMESPACES.includes(ns)) throw validationError({ ns: [`One of ${NAMESPACES.join(', ')}.`] });
    return { disconnected: rt().disconnectNamespace(ns), ns };
  });

  any('/__control/connections', () => ({ opened: rt().opened(), open: rt().counts() }));
  any('/__control/silent', () => ({ silent: true, muted: rt().silence.start() }));
  any('/__control/resume', () => {
    const held = rt().silence.held.length;
    rt().silence.stop();
    return { silent: false, released: held };
  });

  any('/__control/expire-tokens', ({ query, body }) => {
    tokens.expireAll({ refresh: flag(query, body, 'refresh') });
    const demoEnded = flag(query, body, 'demo') ? app.demo.expireAll() : 0;
    return { tokenGeneration: state.tokenGeneration, refreshRevoked: flag(query, body, 'refresh'), demoEnded };
  });

  // Demo play's refusals on demand: end the sessions (demo_session_expired), set their credits
  // (0 runs them out: demo_credits_exhausted), refuse the next opens with 429 and a retryAfterMs,
  // or change the per-address limit of opens.
  any('/__control/demo', ({ query, body }) => {
    const read = (name) => query.get(name) ?? (body ? body[name] : undefined);
    const result = {};
    if (flag(query, body, 'expire')) result.ended = app.demo.expireAll();
    const credits = read('credits');
    if (credits !== undefined) {
      const units = parseMoney(credits);
      if (units === null || units < 0n) throw validationError({ credits: ['An amount of 0 or more.'] });
      result.credited = app.demo.setCredits(units);
    }
    const whole = (name) => {
      const v = read(name);
      if (v === undefined) return undefined;
      const n = Number(v);
      if (!Number.isInteger(n) || n < 0) throw validationError({ [name]: ['A whole number of 0 or more.'] });
      return n;
    };
    const refuse = whole('refuseOpens');
    if (refuse !== undefined) {
      app.demo.forcedRefusals = refuse;
      app.demo.forcedRetryAfterMs = whole('retryAfterMs') ?? app.demo.windowMs;
    }
    const limit = whole('limit');
    if (limit !== undefined) app.demo.limit = limit;
    const windowMs = whole('windowMs');
    if (windowMs !== undefined) app.demo.windowMs = windowMs;
    if (flag(query, body, 'resetOpens')) app.demo.opens.clear();
    return {
      ...result,
      sessions: app.demo.sessions.size,
      refuseOpens: app.demo.forcedRefusals,
      limit: app.demo.limit,
      windowMs: app.demo.windowMs,
    };
  });

  router.post('/__control/fault', Auth.None, ({ body }) => {
    if (!body || typeof body.path !== 'string') throw validationError({ path: ['A path (or a prefix ending in *) is required.'] });
    return { fault: faults.add(body) };
  });
  any('/__control/faults/clear', () => ({ cleared: faults.clear() }));

  router.post('/__control/emit', Auth.None, ({ body }) => {
    const b = body && typeof body === 'object' ? body : {};
    if (!NAMESPACES.includes(b.ns)) throw validationError({ ns: [`One of ${NAMESPACES.join(', ')}.`] });
    if (typeof b.event !== 'string' || !b.event) throw validationError({ event: ['An event name is required.'] });
    rt().emit(b.ns, b.event, b.payload ?? null, { room: b.room, userId: b.userId });
    return { emitted: true };
  });

  router.post('/__control/players', Auth.None, ({ body }) => {
    const b = body && typeof body === 'object' ? body : {};
    if (typeof b.username !== 'string' || typeof b.password !== 'string') {
      throw validationError({ username: ['username and password are required.'] });
    }
    let player = state.findByName(b.username);
    if (!player) player = state.createPlayer({ username: b.username, password: b.password });
    else state.setPassword(player, b.password);
    if (b.balance !== undefined) {
      const units = parseMoney(b.balance);
      if (units === null || units < 0n) throw validationError({ balance: ['An amount such as 1000.0000.'] });
      player.wallets[DEFAULT_CURRENCY] = units;
    }
    // Other currencies' accounts, such as { "USDT": "25.0000" }: a wallet with several accounts.
    if (b.wallets !== undefined) {
      const entries = b.wallets && typeof b.wallets === 'object' && !Array.isArray(b.wallets) ? Object.entries(b.wallets) : null;
      const read = entries?.map(([c, v]) => [c, parseMoney(v)]);
      if (!read || read.some(([c, units]) => !/^[A-Z]{3,5}$/.test(c) || units === null || units < 0n)) {
        throw validationError({ wallets: ['Currency codes with amounts such as {"USDT": "25.0000"}.'] });
      }
      for (const [c, units] of read) player.wallets[c] = units;
    }
    if (b.active !== undefined) player.active = Boolean(b.active);
    state.touch();
    return { userId: player.id, username: player.username, active: player.active, balance: formatMoney(state.balance(player)) };
  });

  // A player's instant seed pair, pinned: the given server seed (64 hex digits) and client seed
  // (the current one when none is given) at nonce 0, in place of the pair now in use, which is
  // dropped unrevealed.
  router.post('/__control/seeds', Auth.None, ({ body }) => {
    const b = body && typeof body === 'object' ? body : {};
    const player = typeof b.username === 'string' ? state.findByName(b.username) : null;
    if (!player) throw notFound('No such player.');
    if (typeof b.serverSeed !== 'string' || !/^[0-9a-f]{64}$/.test(b.serverSeed)) {
      throw validationError({ serverSeed: ['A server seed of 64 lower-case hex digits.'] });
    }
    if (b.clientSeed !== undefined && (typeof b.clientSeed !== 'string' || !b.clientSeed.trim() || b.clientSeed.length > 64)) {
      throw validationError({ clientSeed: ['A client seed of 1 to 64 characters.'] });
    }
    return pinSeeds(player, b.serverSeed, b.clientSeed);
  });

  // Moves a deposit on as the payment rail would: "confirmed", "credited" (the amount reaches the
  // wallet and "balance.changed" is pushed), "failed" or "expired". Only a pending or confirmed
  // deposit moves.
  router.post('/__control/deposit', Auth.None, ({ body }) => {
    const b = body && typeof body === 'object' ? body : {};
    const d = app.deposits?.get(Number(b.depositId));
    if (!d) throw notFound('No such deposit.');
    if (!DEPOSIT_MOVES.includes(b.status)) throw validationError({ status: [`One of ${DEPOSIT_MOVES.join(', ')}.`] });
    if (d.status !== 'pending' && d.status !== 'confirmed') throw new ApiError(409, 'invalid_state', `The deposit is already ${d.status}.`);
    app.settleDeposit(d, b.status);
    return { depositId: d.id, status: d.status };
  });

  // Moves a payout on as the reviewer and the rail would: "approved", "paid" or "rejected" (the
  // amount returns to the wallet and "balance.changed" is pushed). Only an open payout moves.
  router.post('/__control/withdrawal', Auth.None, ({ body }) => {
    const b = body && typeof body === 'object' ? body : {};
    const w = app.withdrawals?.get(Number(b.withdrawalId));
    if (!w) throw notFound('No such withdrawal.');
    if (!WITHDRAWAL_MOVES.includes(b.status)) throw validationError({ status: [`One of ${WITHDRAWAL_MOVES.join(', ')}.`] });
    if (w.status !== 'requested' && w.status !== 'approved') throw new ApiError(409, 'invalid_state', `The withdrawal is already ${w.status}.`);
    app.settleWithdrawal(w, b.status);
    return { withdrawalId: w.id, status: w.status };
  });

  any('/__control/reset-token', ({ query }) => {
    const token = app.resetTokens.lastFor.get(String(query.get('username') ?? '').toLowerCase());
    if (!token) throw notFound('No reset code was asked for that player.');
    return { token };
  });

  any('/__control/shutdown', () => {
    setImmediate(() => app.shutdown(0));
    return { stopping: true };
  });
}

/** REST faults for tests: answer a path with a status, delay it, or cut the connection; or let
 *  the real handler run (a bet is booked) and spoil its answer on the way out. */
export class Faults {
  constructor() {
    this.list = [];
    this.nextId = 1;
  }

  // `after`: { body } sends that JSON in place of the handler's answer (null included);
  // { set: {...} } overwrites those top-level keys of an object answer; { unset: [paths] } removes
  // those dotted paths ("balance", "outcome.picks") from it, set first when both are given. The
  // handler runs as usual either way (a bet is booked) and the status is kept.
  add({ method, path, status, body, delayMs, count, drop, after }) {
    if (status !== undefined && (!Number.isInteger(status) || status < 100 || status > 599)) {
      throw new ApiError(400, 'validation_error', 'A status is 100 to 599.');
    }
    if (after !== undefined && !Faults.readAfter(after)) {
      throw new ApiError(400, 'validation_error', 'after is {"body": any JSON}, or {"set": an object} and/or {"unset": [dotted paths]}.');
    }
    const fault = { id: this.nextId++, method: method ? String(method).toUpperCase() : null, path, status, body, delayMs: delayMs ?? 0, count: count ?? 1, drop: Boolean(drop), after: after === undefined ? null : Faults.readAfter(after) };
    this.list.push(fault);
    return fault;
  }

  static readAfter(after) {
    if (!after || typeof after !== 'object' || Array.isArray(after)) return null;
    if (Object.hasOwn(after, 'body')) return { body: after.body };
    const read = {};
    if (after.set !== undefined) {
      if (!after.set || typeof after.set !== 'object' || Array.isArray(after.set)) return null;
      read.set = after.set;
    }
    if (after.unset !== undefined) {
      if (!isPathList(after.unset)) return null;
      read.unset = after.unset.slice();
    }
    return read.set || read.unset ? read : null;
  }

  /** The JSON text that replaces an answer `text` (the handler's, already JSON) under `after`. */
  static spoil(after, text) {
    if (Object.hasOwn(after, 'body')) return JSON.stringify(after.body);
    let answer;
    try {
      answer = JSON.parse(text);
    } catch {
      return text;
    }
    if (!answer || typeof answer !== 'object' || Array.isArray(answer)) return text;
    const spoilt = { ...answer, ...(after.set ?? {}) };
    for (const path of after.unset ?? []) unsetPath(spoilt, path);
    return JSON.stringify(spoilt);
  }

  clear() {
    const n = this.list.length;
    this.list = [];
    return n;
  }

  /** The fault for this request, counted down; null when none applies. */
  take(method, pathname) {
    const i = this.list.findIndex((f) => (!f.method || f.method === method)
      && (f.path.endsWith('*') ? pathname.startsWith(f.path.slice(0, -1)) : pathname === f.path));
    if (i < 0) return null;
    const fault = this.list[i];
    fault.count -= 1;
    if (fault.count <= 0) this.list.splice(i, 1);
    return fault;
  }
}

/** Whether `value` is a list of dotted paths ("balance", "outcome.picks"), 1 to 20 of them. */
export function isPathList(value) {
  return Array.isArray(value) && value.length >= 1 && value.length <= 20
    && value.every((p) => typeof p === 'string' && /^[A-Za-z_$][\w$]*(\.[A-Za-z_$][\w$]*)*$/.test(p));
}

/** Removes a dotted path from an object answer; a path through a missing or non-object key
 *  removes nothing. */
function unsetPath(root, path) {
  const keys = path.split('.');
  let node = root;
  for (const key of keys.slice(0, -1)) {
    if (!node || typeof node !== 'object' || Array.isArray(node) || !Object.hasOwn(node, key)) return;
    node = node[key];
  }
  if (node && typeof node === 'object' && !Array.isArray(node)) delete node[keys.at(-1)];
}
