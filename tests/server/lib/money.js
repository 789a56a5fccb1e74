// Amounts are held as BigInt ten-thousandths, so sums never drift, and travel as strings with
// exactly four decimals ("10.0000").

const SCALE = 10000n;
const DECIMAL = /^\s*([+-]?)(\d+)(?:\.(\d+))?\s*$/;

/** Parses a JSON number or decimal string into units; null when it is not an amount. */
export function parseMoney(value) {
  if (typeof value === 'number') {
    if (!Number.isFinite(value)) return null;
    value = value.toFixed(6);
  }
  if (typeof value !== 'string') return null;
  const m = DECIMAL.exec(value);
  if (!m) return null;
  const [, sign, whole, frac = ''] = m;
  // More than four decimals is rounded half away from zero; a client sends four.
  const padded = (frac + '00000').slice(0, 5);
  let units = BigInt(whole) * SCALE + BigInt(padded.slice(0, 4));
  if (Number(padded[4]) >= 5) units += 1n;
  return sign === '-' ? -units : units;
}

export function formatMoney(units) {
  const u = BigInt(units);
  const neg = u < 0n;
  const abs = neg ? -u : u;
  const whole = abs / SCALE;
  const frac = (abs % SCALE).toString().padStart(4, '0');
  return `${neg ? '-' : ''}${whole}.${frac}`;
}

export function money(text) {
  const units = parseMoney(text);
  if (units === null) throw new Error(`not an amount: ${text}`);
  return units;
}

/** units × a multiplier given in ten-thousandths (2.5x is 25000n). */
export function multiply(units, multiplierUnits) {
  return (BigInt(units) * BigInt(multiplierUnits)) / SCALE;
}

/** A multiplier as ten-thousandths from a float (1.9876 -> 19876n). */
export function multiplierUnits(x) {
  return BigInt(Math.round(x * 10000));
}

export const formatMultiplier = formatMoney;
