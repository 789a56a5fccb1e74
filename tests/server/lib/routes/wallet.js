// Balance, statement, deposits (methods, open, UTR claim, read, history) and withdrawals.

import { randomBytes } from 'node:crypto';
import { ApiError, notFound, validationError } from '../errors.js';
import { Auth, reply } from '../http/router.js';
import { formatMoney, money, parseMoney } from '../money.js';
import { DEFAULT_CURRENCY } from '../state.js';
import { readId } from '../games/stakes.js';
import { page, readBefore, readLimit } from './games.js';

const PAYEE_NAME = 'Zorvan Gaming';
const PAYEE_VPA = 'zorvan@dev';

/** The UPI payment link a deposit's QR carries: a payment app shows the payee's name and takes
 *  the amount in rupees with two decimals, in the named currency. */
export function upiLink({ amount, currency, reference }) {
  const rupees = formatMoney(amount).slice(0, -2);
  const fields = [['pa', PAYEE_VPA], ['pn', PAYEE_NAME], ['am', rupees], ['cu', currency], ['tr', reference]];
  return 'upi://pay?' + fields.map(([k, v]) => `${k}=${encodeURIComponent(v).replace(/%40/g, '@')}`).join('&');
}

const STATEMENT_DEFAULT = 50;
const STATEMENT_MAX = 200;
const HISTORY_DEFAULT = 25;
const HISTORY_MAX = 100;
const DEPOSIT_TTL_MS = 30 * 60 * 1000;
const UTR = /^\d{12}$/;
const WITHDRAWAL_FEE_BPS = 100n;
const BPS = 10000n;

// Payout limits per currency; a currency not listed pays out within the last row's.
const WITHDRAWAL_LIMITS = {
  INR: { min: '100.0000', max: '200000.0000' },
  EUR: { min: '10.0000', max: '10000.0000' },
  USD: { min: '10.0000', max: '10000.0000' },
  BRL: { min: '50.0000', max: '50000.0000' },
  USDT: { min: '10.0000', max: '25000.0000' },
  '*': { min: '1.0000', max: '10000.0000' },
};
const limitsFor = (currency) => WITHDRAWAL_LIMITS[currency] ?? WITHDRAWAL_LIMITS['*'];

const METHODS = [
  { kind: 'upi', displayName: 'UPI', available: true, min: '100.0000', max: '100000.0000', currency: 'INR', region: 'IN' },
  { kind: 'bank', displayName: 'Bank transfer', available: true, min: '500.0000', max: '500000.0000', currency: 'INR', region: 'IN' },
  { kind: 'crypto', displayName: 'USDT on Tron', available: true, min: '10.0000', max: '50000.0000', currency: 'USDT', region: 'GLOBAL', chain: 'tron', asset: 'usdt', confirmations: 20 },
  { kind: 'wallet', displayName: 'Wallet app', available: false, min: '100.0000', max: '20000.0000', currency: 'INR', region: 'IN' },
];

// The payout rails and the members each one must carry.
const DESTINATIONS = {
  upi: ['vpa'],
  bank: ['accountNumber', 'ifsc', 'name'],
  sepa: ['iban', 'bic', 'name'],
  ach: ['routingNumber', 'accountNumber', 'accountType', 'name'],
  pix: ['pixKeyType', 'pixKey', 'name'],
  interac: ['email', 'name'],
  swift: ['bic', 'account', 'country', 'name'],
  crypto: ['network', 'address'],
};

// Networks are also named by their token standard.
const CHAIN_ALIASES = { trc20: 'tron' };
const chainName = (chain) => {
  const lower = String(chain).toLowerCase();
  return CHAIN_ALIASES[lower] ?? lower;
};

function depositJson(d) {
  const json = {
    depositId: d.id,
    amount: formatMoney(d.amount),
    kind: d.kind,
    status: d.status,
    reference: d.reference,
    address: d.address,
    qrPayload: d.qrPayload,
    utrReference: d.utrReference,
    claimedUtr: d.claimedUtr,
    currency: d.currency,
    chain: d.chain,
    asset: d.asset,
    expiresAt: d.expiresAt,
    createdAt: d.createdAt,
  };
  if (d.creditedAt) json.creditedAt = d.creditedAt;
  return json;
}

function withdrawalJson(w) {
  const json = {
    withdrawalId: w.id,
    currency: w.currency,
    region: w.region,
    amount: formatMoney(w.amount),
    fee: formatMoney(w.fee),
    netAmount: formatMoney(w.amount - w.fee),
    status: w.status,
    destination: w.destination,
    reviewNote: w.reviewNote,
    createdAt: w.createdAt,
  };
  if (w.paidAt) json.paidAt = w.paidAt;
  return json;
}

function positiveAmount(value, field = 'amount') {
  const units = parseMoney(value);
  if (units === null || units <= 0n) throw validationError({ [field]: ['Give an amount above zero, such as 500.0000.'] });
  return units;
}

export function registerWallet(router, app) {
  const { state } = app;
  const deposits = new Map();
  const withdrawals = new Map();
  app.withdrawals = withdrawals;
  // The test controls move payouts on as a reviewer and a rail would; a rejected payout returns
  // its whole amount to the wallet it left.
  app.settleWithdrawal = (w, status) => {
    w.status = status;
    if (status === 'paid') w.paidAt = new Date().toISOString();
    if (status !== 'rejected') return;
    w.reviewNote = 'The name on the account did not match yours.';
    const player = state.players.get(w.userId);
    if (player) state.applyToWallet(player, w.amount, 'refund', { reason: 'withdrawal_rejected', refType: 'withdrawal', refId: w.id, currency: w.currency });
  };
  // The test controls move deposits on as a rail would.
  app.deposits = deposits;
  app.settleDeposit = (d, status) => {
    d.status = status;
    if (status !== 'credited') return;
    d.creditedAt = new Date().toISOString();
    const player = state.players.get(d.userId);
    if (player) state.applyToWallet(player, d.amount, 'deposit', { reason: 'deposit', refType: 'deposit', refId: d.id, currency: d.currency });
  };

  const ownDeposit = (player, rawId) => {
    const d = deposits.get(readId(rawId));
    if (!d || d.userId !== player.id) throw notFound('No such deposit.');
    return d;
  };

  router.get('/wallet/balance', Auth.Bearer, ({ query, player }) => {
    const currency = query.get('currency') || DEFAULT_CURRENCY;
    return {
      balance: formatMoney(state.balance(player, currency)),
      currency,
      accounts: Object.entries(player.wallets).map(([c, units]) => ({ currency: c, balance: formatMoney(units) })),
    };
  });

  router.get('/wallet/statement', Auth.Bearer, ({ query, player }) => {
    const limit = readLimit(query, STATEMENT_DEFAULT, STATEMENT_MAX);
    const before = readBefore(query);
    const currency = query.get('currency') || DEFAULT_CURRENCY;
    const mine = state.ledger.filter((e) => e.userId === player.id && e.currency === currency);
    const { items, nextBefore } = page(mine, limit, before);
    return {
      currency,
      nextBefore,
      entries: items.map((e) => ({
        id: e.id,
        amount: formatMoney(e.amount),
        kind: e.kind,
        refType: e.refType,
        refId: e.refId,
        currency: e.currency,
        balanceAfter: formatMoney(e.balanceAfter),
        createdAt: e.createdAt,
      })),
    };
  });

  router.get('/deposits/methods', Auth.Bearer, ({ query }) => {
    const kind = query.get('kind');
    const currency = query.get('currency');
    const region = query.get('region');
    const methods = METHODS.filter((m) => (!kind || m.kind === kind)
      && (!currency || m.currency === currency)
      && (!region || m.region === region));
    return { methods };
  });

  router.post('/deposits', Auth.Bearer, ({ body, player }) => {
    const b = body && typeof body === 'object' ? body : {};
    const amount = positiveAmount(b.amount);
    if (!METHODS.some((m) => m.kind === b.kind)) throw validationError({ kind: ['Choose upi, bank, crypto or wallet.'] });
    const method = METHODS.find((m) => m.kind === b.kind && m.available
      && (!b.chain || m.chain === chainName(b.chain))
      && (!b.currency || m.currency === b.currency));
    if (!method) throw new ApiError(409, 'no_method', 'No payment method is available right now. Try again shortly.');
    if (amount < money(method.min) || amount > money(method.max)) {
      throw validationError({ amount: [`Deposits by ${method.displayName} are from ${method.min} to ${method.max}.`] });
    }
    // A payment app pays whole paise: a link with sub-paise would ask for an amount nobody can send.
    if (method.kind === 'upi' && amount % 100n !== 0n) {
      throw validationError({ amount: ['A UPI deposit is in whole paise: at most two decimals.'] });
    }
    const id = state.nextId('deposit');
    const reference = `DEP${String(id).padStart(8, '0')}`;
    const d = {
      id,
      userId: player.id,
      amount,
      kind: method.kind,
      status: 'pending',
      reference,
      address: method.kind === 'crypto' ? `T${randomBytes(16).toString('hex')}` : null,
      qrPayload: method.kind === 'upi' ? upiLink({ amount, currency: method.currency, reference }) : null,
      utrReference: null,
      claimedUtr: null,
      payeeName: PAYEE_NAME,
      currency: method.currency,
      chain: method.chain ?? null,
      asset: method.asset ?? null,
      confirmations: method.confirmations ?? null,
      expiresAt: new Date(Date.now() + DEPOSIT_TTL_MS).toISOString(),
      createdAt: new Date().toISOString(),
      creditedAt: null,
    };
    deposits.set(id, d);
    const created = {
      depositId: d.id,
      reference: d.reference,
      qrPayload: d.qrPayload,
      address: d.address,
      expiresAt: d.expiresAt,
      amount: formatMoney(d.amount),
      kind: d.kind,
      status: d.status,
      payeeName: d.payeeName,
      currency: d.currency,
      chain: d.chain,
      asset: d.asset,
    };
    if (d.confirmations !== null) created.confirmations = d.confirmations;
    return reply(201, created);
  });

  router.post('/deposits/:id/utr', Auth.Bearer, ({ params, body, player }) => {
    const d = ownDeposit(player, params.id);
    const utr = body && typeof body.utr === 'string' ? body.utr.trim() : '';
    if (!UTR.test(utr)) throw validationError({ utr: ['A UTR is 12 digits.'] });
    if (d.status !== 'pending') throw new ApiError(409, 'duplicate_settlement', 'That was already applied.');
    // The development bank confirms at once.
    d.claimedUtr = utr;
    d.utrReference = utr;
    app.settleDeposit(d, 'credited');
    return depositJson(d);
  });

  router.get('/deposits/history', Auth.Bearer, ({ query, player }) => {
    const limit = readLimit(query, HISTORY_DEFAULT, HISTORY_MAX);
    const before = readBefore(query);
    const { items, nextBefore } = page([...deposits.values()].filter((d) => d.userId === player.id), limit, before);
    return { deposits: items.map(depositJson), nextBefore };
  });

  router.get('/deposits/:id', Auth.Bearer, ({ params, player }) => depositJson(ownDeposit(player, params.id)));

  router.post('/withdrawals', Auth.Bearer, ({ body, player }) => {
    const b = body && typeof body === 'object' ? body : {};
    const amount = positiveAmount(b.amount);
    const dest = b.destination;
    const required = dest && typeof dest === 'object' ? DESTINATIONS[dest.kind] : undefined;
    if (!required) throw validationError({ destination: ['Choose a payout destination.'] }, [], 'Choose a payout destination.');
    const missing = required.filter((k) => typeof dest[k] !== 'string' || dest[k].trim() === '');
    if (missing.length) {
      throw validationError(Object.fromEntries(missing.map((k) => [`destination.${k}`, ['This is required.']])), [],
        `The payout destination is missing ${missing.join(', ')}.`);
    }
    const currency = b.currency || DEFAULT_CURRENCY;
    const limits = limitsFor(currency);
    if (amount < money(limits.min) || amount > money(limits.max)) {
      throw new ApiError(400, 'invalid_amount', `Payouts in ${currency} are from ${limits.min} to ${limits.max}.`,
        { details: { currency, min: limits.min, max: limits.max } });
    }
    const fee = (amount * WITHDRAWAL_FEE_BPS) / BPS;
    const id = state.nextId('withdrawal');
    const after = state.applyToWallet(player, -amount, 'withdrawal', { reason: 'withdrawal', refType: 'withdrawal', refId: id, currency });
    const w = {
      id,
      userId: player.id,
      amount,
      fee,
      currency,
      region: currency === 'INR' ? 'IN' : 'GLOBAL',
      status: 'requested',
      destination: dest,
      reviewNote: null,
      createdAt: new Date().toISOString(),
      paidAt: null,
    };
    withdrawals.set(id, w);
    return reply(201, {
      withdrawalId: id,
      status: w.status,
      currency,
      amount: formatMoney(amount),
      fee: formatMoney(fee),
      netAmount: formatMoney(amount - fee),
      balance: formatMoney(after),
    });
  });

  router.get('/withdrawals/limits', Auth.Bearer, ({ query }) => {
    const currency = query.get('currency') || DEFAULT_CURRENCY;
    return { currency, ...limitsFor(currency), feeBps: Number(WITHDRAWAL_FEE_BPS) };
  });

  router.get('/withdrawals/history', Auth.Bearer, ({ query, player }) => {
    const limit = readLimit(query, HISTORY_DEFAULT, HISTORY_MAX);
    const before = readBefore(query);
    const { items, nextBefore } = page([...withdrawals.values()].filter((w) => w.userId === player.id), limit, before);
    return { withdrawals: items.map(withdrawalJson), nextBefore };
  });

  router.get('/withdrawals/:id', Auth.Bearer, ({ params, player }) => {
    const w = withdrawals.get(readId(params.id));
    if (!w || w.userId !== player.id) throw notFound('No such withdrawal.');
    return withdrawalJson(w);
  });
}
