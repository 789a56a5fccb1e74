// Benchmark-only calls on "/rt" (registered with --bench): a burst of events to the caller and
// an acked echo, so a client's receive rate and ack round trip can be measured on loopback.
//
// A burst's frames are exactly what `socket.emit("bench.event", {seq, data})` would send, one
// WebSocket message per event, but they are encoded here and written many to a TCP write: a
// server emitting one by one tops out near the rate of the clients it is meant to measure.

import { args } from './realtime/ack.js';

const MAX_COUNT = 10_000_000;
const MAX_SIZE = 1 << 20;
// Events per TCP write, and the bytes a slice aims at: bounds the server's memory while keeping
// the socket busy.
const SLICE_EVENTS = 1000;
const SLICE_BYTES = 256 * 1024;
const WS_FIN_TEXT = 0x81;
const WS_LEN_16 = 126;
const WS_LEN_64 = 127;
const WS_MAX_7 = 125;
const WS_MAX_16 = 0xffff;

function wholeNumber(value, max) {
  return Number.isInteger(value) && value >= 0 && value <= max ? value : null;
}

const headerBytes = (n) => (n <= WS_MAX_7 ? 2 : n <= WS_MAX_16 ? 4 : 10);

// Writes an unmasked server-to-client text frame header (RFC 6455) for a body of n bytes.
function writeHeader(out, at, n) {
  out[at++] = WS_FIN_TEXT;
  if (n <= WS_MAX_7) {
    out[at++] = n;
    return at;
  }
  if (n <= WS_MAX_16) {
    out[at++] = WS_LEN_16;
    return out.writeUInt16BE(n, at);
  }
  out[at++] = WS_LEN_64;
  return out.writeBigUInt64BE(BigInt(n), at);
}

// The events seq from..to-1 as frames back to back in one buffer. Only the seq digits differ
// between events, so head and tail are encoded once per burst and copied; an event's text
// stays ASCII, so its digits are one byte each.
function frames(head, tail, from, to) {
  let bytes = 0;
  for (let seq = from; seq < to; seq++) {
    const n = head.length + String(seq).length + tail.length;
    bytes += headerBytes(n) + n;
  }
  const out = Buffer.allocUnsafe(bytes);
  let at = 0;
  for (let seq = from; seq < to; seq++) {
    const digits = String(seq);
    at = writeHeader(out, at, head.length + digits.length + tail.length);
    at += head.copy(out, at);
    at += out.latin1Write(digits, at);
    at += tail.copy(out, at);
  }
  return out;
}

// Resolves once the transport is ready for more (Engine.IO has flushed its queue into it then),
// or the connection is gone.
function ready(conn) {
  const transport = conn.transport;
  return new Promise((resolve) => {
    const done = () => {
      transport.off('ready', done);
      conn.off('close', done);
      resolve();
    };
    transport.on('ready', done);
    conn.on('close', done);
  });
}

// Over a WebSocket the slice goes as one pre-encoded write (the mechanism Socket.IO's broadcasts
// use), so the server is not what limits the rate; any other transport gets packet by packet.
function writeSlice(conn, event, from, to) {
  if (conn.transport.name !== 'websocket') {
    for (let seq = from; seq < to; seq++) conn.write(event.text(seq));
    return;
  }
  conn.write(event.text(from), { wsPreEncodedFrame: [frames(event.headBytes, event.tailBytes, from, to)] });
}

// The Socket.IO packet of event seq is head + seq + tail; its Engine.IO message adds "4".
function eventPacket(socket, size) {
  const head = `2${socket.nsp.name},["bench.event",{"seq":`;
  const tail = `,"data":"${'x'.repeat(size)}"}]`;
  return {
    textBytes: head.length + tail.length,
    text: (seq) => head + seq + tail,
    headBytes: Buffer.from(`4${head}`),
    tailBytes: Buffer.from(tail),
  };
}

async function burst(socket, count, size) {
  const conn = socket.conn;
  const event = eventPacket(socket, size);
  const perSlice = Math.max(1, Math.min(SLICE_EVENTS, Math.floor(SLICE_BYTES / event.textBytes)));
  let seq = 0;
  while (seq < count && socket.connected) {
    const end = Math.min(count, seq + perSlice);
    writeSlice(conn, event, seq, end);
    seq = end;
    // One slice on the wire and the next one queued.
    while (conn.writeBuffer.length > 0 && socket.connected) await ready(conn);
  }
}

export function registerBench(nsp) {
  nsp.on('connection', (socket) => {
    // {count, size} -> `count` "bench.event" {seq: 0.., data: size x "x"}, after the ack
    // {"ok":true,"count","size","frameBytes"} (frameBytes: one event's Engine.IO frame).
    socket.on('bench.burst', args((payload, ack) => {
      const p = payload && typeof payload === 'object' ? payload : {};
      const count = wholeNumber(p.count, MAX_COUNT);
      const size = wholeNumber(p.size, MAX_SIZE);
      if (count === null || size === null) {
        if (typeof ack === 'function') {
          ack({ ok: false, error: 'validation_error', message: `count 0..${MAX_COUNT} and size 0..${MAX_SIZE}` });
        }
        return;
      }
      const frameBytes = Buffer.byteLength(`42${socket.nsp.name},["bench.event",{"seq":${count - 1},"data":""}]`) + size;
      if (typeof ack === 'function') ack({ ok: true, count, size, frameBytes });
      burst(socket, count, size).catch((err) => console.error('[dev-server] bench.burst failed:', err));
    }));

    // Answers with the payload it was sent.
    socket.on('bench.echo', args((payload, ack) => {
      if (typeof ack === 'function') ack(payload ?? null);
    }));
  });
}
