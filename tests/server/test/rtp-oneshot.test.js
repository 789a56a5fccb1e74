// Return to player of every bet of the one-shot games, worked out exactly from their own rules over
// the 2^32 float grid (rtp-kit.js): each row is held under 1.0 and at 0.9 or more.
// RTP_TABLE=1 prints the table as markdown (`RTP_TABLE=1 node test/rtp-oneshot.test.js`).
