// The hmac-v1 float stream, shared by the server and the verifier page: no node or browser API
// here, the HMAC is handed in (node:crypto on the server, WebCrypto in the page).
//
// Float i of a draw is slot i % 8 of HMAC-SHA256(key = server seed, message = client seed ":"
// nonce ":" cursor) with cursor floor(i / 8): four bytes b0..b3 read as b0 / 256 + b1 / 256^2 +
// b2 / 256^3 + b3 / 256^4, so 0 <= f < 1.

export const ALGO = 'hmac-v1';
export const FLOATS_PER_BLOCK = 8;

/** The HMAC message of one block. */
export const messageOf = (clientSeed, nonce, cursor) => `${clientSeed}:${nonce}:${cursor}`;

/** Float `slot` (0..7) of one 32-byte HMAC digest. */
export function floatOfDigest(digest, slot) {
  const at = slot * 4;
  let f = 0;
  for (let k = 0; k < 4; k++) f += digest[at + k] / 256 ** (k + 1);
  return f;
}

/** The first `count` floats of a draw; `hmac(key, message)` gives the digest bytes, or a promise
 *  of them. */
export async function floatsOf(hmac, serverSeed, clientSeed, nonce, count) {
  const floats = [];
  for (let cursor = 0; floats.length < count; cursor++) {
    const digest = await hmac(serverSeed, messageOf(clientSeed, nonce, cursor));
    for (let slot = 0; slot < FLOATS_PER_BLOCK && floats.length < count; slot++) floats.push(floatOfDigest(digest, slot));
  }
  return floats;
}

const encoder = new TextEncoder();
const hexOf = (bytes) => [...new Uint8Array(bytes)].map((b) => b.toString(16).padStart(2, '0')).join('');

/** HMAC-SHA256 over WebCrypto (`crypto.subtle` of a page, or node's webcrypto.subtle). */
export function subtleHmac(subtle) {
  return async (key, message) => {
    const k = await subtle.importKey('raw', encoder.encode(key), { name: 'HMAC', hash: 'SHA-256' }, false, ['sign']);
    return new Uint8Array(await subtle.sign('HMAC', k, encoder.encode(message)));
  };
}

/** SHA-256 of a text as lower-case hex, over WebCrypto. */
export function subtleSha256(subtle) {
  return async (text) => hexOf(await subtle.digest('SHA-256', encoder.encode(text)));
}
