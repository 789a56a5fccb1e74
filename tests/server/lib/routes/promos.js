// Promotions and bonuses, promo codes, the VIP record and rakeback, referrals, and races.

import { ApiError, notFound } from '../errors.js';
import { Auth } from '../http/router.js';
import { formatMoney, money } from '../money.js';
import { DEFAULT_CURRENCY } from '../state.js';
import { readId } from '../games/stakes.js';

const PROMO_CODES = { WELCOME100: '100.0000', DEVBONUS: '25.0000' };
const WAGER_MULTIPLIER = 10n;
const RAKEBACK = '12.5000';
const REFERRAL_CLAIMABLE = '40.0000';
const DAY_MS = 24 * 3600 * 1000;

const iso = (ms) => new Date(ms).toISOString();

export function registerPromos(router, app) {
  const { state } = app;
  const started = Date.now();
  const grants = [];

  const campaigns = [
    { id: 1, name: 'First deposit match', kind: 'deposit_match', matchBps: 10000, minDeposit: '500.0000', maxBonus: '5000.0000', wagerMultiplier: 20, expiryDays: 7, endsAt: iso(started + 30 * DAY_MS) },
    { id: 2, name: 'Weekend reload', kind: 'deposit_match', matchBps: 5000, minDeposit: '1000.0000', maxBonus: '2500.0000', wagerMultiplier: 15, expiryDays: 3, endsAt: iso(started + 3 * DAY_MS) },
  ];
  const races = [
    { id: 1, name: 'Daily sprint', metric: 'weighted_turnover', minWager: '10.0000', prizes: ['1000.0000', '500.0000', '250.0000'], state: 'running', startsAt: iso(started - DAY_MS / 2), endsAt: iso(started + DAY_MS / 2), settledAt: null },
    { id: 2, name: 'Yesterday', metric: 'weighted_turnover', minWager: '10.0000', prizes: ['800.0000', '400.0000'], state: 'settled', startsAt: iso(started - 2 * DAY_MS), endsAt: iso(started - DAY_MS), settledAt: iso(started - DAY_MS + 60000) },
  ];

  const grantJson = (g) => ({
    id: g.id,
    currency: g.currency,
    amount: formatMoney(g.amount),
    lockedRemaining: formatMoney(g.amount),
    wagerRequired: formatMoney(g.amount * WAGER_MULTIPLIER),
    wagerProgress: '0.0000',
    status: 'active',
    expiresAt: g.expiresAt,
  });

  router.get('/promos', Auth.Optional, () => ({ campaigns }));

  router.get('/promos/bonuses', Auth.Bearer, ({ player }) => ({
    bonuses: grants.filter((g) => g.userId === player.id).map(grantJson),
  }));

  router.post('/promos/redeem', Auth.Bearer, ({ body, player }) => {
    const code = body && typeof body.code === 'string' ? body.code.trim().toUpperCase() : '';
    const amount = PROMO_CODES[code];
    if (!amount) throw new ApiError(404, 'promo_invalid', 'That code is not valid.');
    if (grants.some((g) => g.userId === player.id && g.code === code)) {
      throw new ApiError(409, 'promo_already_redeemed', 'You have already used that code.');
    }
    const grant = { id: state.nextId('grant'), userId: player.id, code, currency: DEFAULT_CURRENCY, amount: money(amount), expiresAt: iso(Date.now() + 7 * DAY_MS) };
    grants.push(grant);
    state.applyToWallet(player, grant.amount, 'bonus', { reason: 'bonus', refType: 'grant', refId: grant.id });
    return { grant: grantJson(grant) };
  });

  router.get('/vip/me', Auth.Bearer, ({ player }) => ({
    tier: 1,
    name: 'Bronze',
    xp: '120.0000',
    rakebackBps: 50,
    nextTier: { tier: 2, name: 'Silver', xpThreshold: '1000.0000', xpToNext: '880.0000' },
    unclaimedRakeback: player.rakebackClaimed ? [] : [{ currency: DEFAULT_CURRENCY, amount: RAKEBACK }],
  }));

  router.post('/vip/rakeback/claim', Auth.Bearer, ({ player }) => {
    if (player.rakebackClaimed) return { claims: [] };
    player.rakebackClaimed = true;
    state.applyToWallet(player, money(RAKEBACK), 'bonus', { reason: 'bonus', refType: 'rakeback' });
    return { claims: [{ currency: DEFAULT_CURRENCY, amount: RAKEBACK, status: 'paid' }] };
  });

  router.get('/referrals/me', Auth.Bearer, ({ player }) => ({
    code: `REF${player.id}`,
    link: `https://example.invalid/r/REF${player.id}`,
    referees: { total: 3, pending: 1, qualified: 2, blocked: 0 },
    accrual: [{ currency: DEFAULT_CURRENCY, claimable: player.referralClaimed ? '0.0000' : REFERRAL_CLAIMABLE, carryover: '0.0000' }],
    pendingReview: player.referralClaimed ? [{ currency: DEFAULT_CURRENCY, amount: REFERRAL_CLAIMABLE }] : [],
  }));

  router.post('/referrals/claim', Auth.Bearer, ({ player }) => {
    if (player.referralClaimed) return { claims: [] };
    player.referralClaimed = true;
    state.touch();
    return { claims: [{ currency: DEFAULT_CURRENCY, amount: REFERRAL_CLAIMABLE, status: 'pending_review' }] };
  });

  router.get('/races', Auth.Optional, () => ({
    open: races.filter((r) => r.state !== 'settled'),
    recent: races.filter((r) => r.state === 'settled'),
  }));

  router.get('/races/:id/leaderboard', Auth.Optional, ({ params, player }) => {
    const race = races.find((r) => r.id === readId(params.id));
    if (!race) throw notFound('No such race.');
    const entries = ['Asha', 'Ravi', 'Meera'].map((displayName, i) => ({
      rank: i + 1,
      displayName,
      score: formatMoney(BigInt(3000 - i * 700) * 10000n),
      prize: race.prizes[i] ?? null,
      currency: DEFAULT_CURRENCY,
    }));
    const reply = { race, live: race.state === 'running', entries };
    if (player) reply.me = { rank: 17, displayName: player.displayName, score: '42.0000', prize: null, currency: DEFAULT_CURRENCY };
    return reply;
  });
}
