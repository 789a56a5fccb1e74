// Two-sided markets: list, one market with the player's orders, placing an order on a side.

import { ApiError, notFound, validationError } from '../errors.js';
import { Auth, reply } from '../http/router.js';
import { formatMoney, money, parseMoney } from '../money.js';
import { DEFAULT_CURRENCY } from '../state.js';
import { readId } from '../games/stakes.js';

const LIST_MAX = 200;
const HOUR_MS = 3600 * 1000;
const iso = (ms) => new Date(ms).toISOString();

export function registerMarkets(router, app) {
  const { state } = app;
  const now = Date.now();
  const markets = [
    { id: 1, slug: 'btc-above-70k', question: 'Will BTC be at or above 70000 at the close?', state: 'open', currency: DEFAULT_CURRENCY, symbol: 'BTCUSD', strike: '70000.0000', comparator: 'gte', sideA: 'Yes', sideB: 'No', feeBps: 200, closesAt: iso(now + HOUR_MS), resolvesAt: iso(now + 2 * HOUR_MS), poolA: '0.0000', poolB: '0.0000', pot: '0.0000', ordersCount: 0, minOrder: '10.0000', maxOrder: '10000.0000' },
    { id: 2, slug: 'nifty-up', question: 'Will NIFTY close higher today?', state: 'resolved', currency: DEFAULT_CURRENCY, symbol: 'NIFTY', strike: '22000.0000', comparator: 'gte', sideA: 'Up', sideB: 'Down', feeBps: 200, closesAt: iso(now - 3 * HOUR_MS), resolvesAt: iso(now - 2 * HOUR_MS), poolA: '500.0000', poolB: '300.0000', pot: '800.0000', ordersCount: 9, resolvedSide: 'a', settlePrice: '22150.0000', fee: '16.0000', payoutTotal: '784.0000', minOrder: '10.0000', maxOrder: '10000.0000' },
  ];
  const orders = [];
  const shown = ({ userId, ...o }) => o;

  router.get('/markets', Auth.None, ({ query }) => {
    const wanted = query.get('state');
    const rawLimit = query.get('limit');
    const limit = rawLimit === null ? LIST_MAX : Math.min(Math.max(Number(rawLimit) || 1, 1), LIST_MAX);
    return { markets: markets.filter((m) => wanted === null || wanted === '' || m.state === wanted).slice(0, limit) };
  });

  router.get('/markets/:id', Auth.Optional, ({ params, player }) => {
    const market = markets.find((m) => m.id === readId(params.id));
    if (!market) throw notFound('No such market.');
    const yourOrders = player ? orders.filter((o) => o.marketId === market.id && o.userId === player.id).map(shown) : [];
    return { market, yourOrders };
  });

  router.post('/markets/:id/orders', Auth.Bearer, ({ params, body, player }) => {
    const market = markets.find((m) => m.id === readId(params.id));
    if (!market) throw notFound('No such market.');
    if (market.state !== 'open') throw new ApiError(409, 'market_closed', 'This market takes no more orders.');
    const b = body && typeof body === 'object' ? body : {};
    if (b.side !== 'a' && b.side !== 'b') throw validationError({ side: ['Choose side a or b.'] });
    const stake = parseMoney(b.stake);
    if (stake === null || stake < money(market.minOrder) || stake > money(market.maxOrder)) {
      throw validationError({ stake: [`Orders are from ${market.minOrder} to ${market.maxOrder}.`] });
    }
    if (b.currency && b.currency !== market.currency) throw new ApiError(409, 'currency_mismatch', `This market trades in ${market.currency}.`);
    const id = state.nextId('marketOrder');
    const after = state.applyToWallet(player, -stake, 'bet', { reason: 'bet', refType: 'market_order', refId: id });
    const order = { id, userId: player.id, marketId: market.id, side: b.side, stake: formatMoney(stake), currency: market.currency, payout: null, settledAt: null, createdAt: new Date().toISOString() };
    orders.push(order);
    const poolKey = b.side === 'a' ? 'poolA' : 'poolB';
    market[poolKey] = formatMoney(money(market[poolKey]) + stake);
    market.pot = formatMoney(money(market.poolA) + money(market.poolB));
    market.ordersCount += 1;
    return reply(201, { order: shown(order), market, balance: formatMoney(after), currency: market.currency });
  });
}
