// The server's memory: players with their wallets, refresh tokens and id counters. Only these
// survive a restart, and only when a state file is configured; bets, rounds and tables start
// afresh with every process.

import { randomBytes, scryptSync, timingSafeEqual } from 'node:crypto';
import { readFileSync, renameSync, writeFileSync } from 'node:fs';
import { ApiError, insufficientFunds } from './errors.js';
import { formatMoney, money } from './money.js';

export const DEFAULT_CURRENCY = 'INR';
const STATE_VERSION = 1;

function hashPassword(password, salt = randomBytes(16).toString('hex')) {
  return { salt, hash: scryptSync(password, salt, 32).toString('hex') };
}

export class State {
  constructor(options) {
    this.options = options;
    this.secret = randomBytes(32).toString('hex');
    this.tokenGeneration = 1;
    this.counters = {};
    this.players = new Map();
    this.refreshTokens = new Map();
    this.ledger = [];
    this.balanceListeners = [];
    this.saveScheduled = false;
    if (options.stateFile) this.load(options.stateFile);
  }

  nextId(kind) {
    this.counters[kind] = (this.counters[kind] ?? 0) + 1;
    return this.counters[kind];
  }

  // ---- players

  createPlayer({ username, password, email, phone, birthdate, countryCode, balance }) {
    const id = this.nextId('player');
    const player = {
      id,
      username,
      displayName: username,
      email: email ?? null,
      phone: phone ?? null,
      birthdate: birthdate ?? null,
      countryCode: countryCode ?? null,
      password: hashPassword(password),
      active: true,
      createdAt: new Date().toISOString(),
      wallets: { [DEFAULT_CURRENCY]: money(balance ?? this.options.startBalance) },
    };
    this.players.set(id, player);
    this.touch();
    return player;
  }

  findByName(identifier) {
    const needle = String(identifier ?? '').trim().toLowerCase();
    for (const p of this.players.values()) {
      if (p.username.toLowerCase() === needle || (p.email && p.email.toLowerCase() === needle)) return p;
    }
    return null;
  }

  checkPassword(player, password) {
    const { hash } = hashPassword(String(password ?? ''), player.password.salt);
    return timingSafeEqual(Buffer.from(hash, 'hex'), Buffer.from(player.password.hash, 'hex'));
  }

  setPassword(player, password) {
    player.password = hashPassword(password);
    this.touch();
  }

  // ---- wallet

  balance(player, currency = DEFAULT_CURRENCY) {
    return player.wallets[currency] ?? 0n;
  }

  /**
   * Moves money in or out of a wallet and writes the ledger line. A debit that would go below
   * zero is refused whole.
   */
  applyToWallet(player, delta, kind, ref = {}) {
    const currency = ref.currency ?? DEFAULT_CURRENCY;
    const before = this.balance(player, currency);
    const after = before + BigInt(delta);
    if (delta < 0n && after < 0n) throw insufficientFunds(formatMoney(before), currency);
    player.wallets[currency] = after;
    const entry = {
      id: this.nextId('ledger'),
      userId: player.id,
      amount: BigInt(delta),
      kind,
      refType: ref.refType ?? null,
      refId: ref.refId ?? null,
      currency,
      balanceAfter: after,
      createdAt: new Date().toISOString(),
    };
    this.ledger.push(entry);
    this.touch();
    const change = {
      userId: player.id,
      balance: formatMoney(after),
      currency,
      delta: formatMoney(delta),
      reason: ref.reason ?? kind,
      at: entry.createdAt,
    };
    if (ref.gameSlug) change.gameSlug = ref.gameSlug;
    if (ref.roundId !== undefined) change.roundId = ref.roundId;
    if (ref.betId !== undefined) change.betId = ref.betId;
    for (const listener of this.balanceListeners) listener(change, ref.namespace);
    return after;
  }

  onBalanceChanged(listener) {
    this.balanceListeners.push(listener);
  }

  // ---- persistence

  touch() {
    if (!this.options.stateFile || this.saveScheduled) return;
    this.saveScheduled = true;
    setImmediate(() => this.flush());
  }

  flush() {
    this.saveScheduled = false;
    if (!this.options.stateFile) return;
    const data = {
      version: STATE_VERSION,
      secret: this.secret,
      tokenGeneration: this.tokenGeneration,
      counters: this.counters,
      players: [...this.players.values()].map((p) => ({
        ...p,
        wallets: Object.fromEntries(Object.entries(p.wallets).map(([c, u]) => [c, formatMoney(u)])),
      })),
      refreshTokens: [...this.refreshTokens.entries()],
    };
    // Write-then-rename, so a process killed mid-write leaves the previous file whole.
    const tmp = `${this.options.stateFile}.tmp`;
    writeFileSync(tmp, JSON.stringify(data), { mode: 0o600 });
    renameSync(tmp, this.options.stateFile);
  }

  load(file) {
    let text;
    try {
      text = readFileSync(file, 'utf8');
    } catch (e) {
      if (e.code === 'ENOENT') return;
      throw e;
    }
    const data = JSON.parse(text);
    if (data.version !== STATE_VERSION) throw new ApiError(500, 'internal_error', `state file ${file} has version ${data.version}`);
    this.secret = data.secret;
    this.tokenGeneration = data.tokenGeneration;
    this.counters = data.counters;
    for (const p of data.players) {
      p.wallets = Object.fromEntries(Object.entries(p.wallets).map(([c, t]) => [c, money(t)]));
      this.players.set(p.id, p);
    }
    this.refreshTokens = new Map(data.refreshTokens);
  }
}
