// Animal Roulette's draw: one segment of the sixty-segment ring from the round's float 0, with the
// animal the ring puts there and that animal's group. The server draws with this and the verifier
// page replays it from the revealed seed.

export const ANIMAL_FLOATS = 1;

/** The ring's animals in segment order: thirty neighbouring pairs, each at an even segment. */
export const ANIMAL_RING = [
  'rabbit', 'pigeon', 'deer', 'peacock', 'fox', 'wolf', 'rabbit', 'pigeon', 'panther', 'bear',
  'rabbit', 'pigeon', 'deer', 'peacock', 'eagle', 'elephant', 'rabbit', 'pigeon', 'fox', 'wolf',
  'rabbit', 'pigeon', 'panther', 'bear', 'deer', 'peacock', 'rabbit', 'pigeon', 'fox', 'wolf',
  'lion', 'tiger', 'rabbit', 'pigeon', 'deer', 'peacock', 'rabbit', 'pigeon', 'panther', 'bear',
  'fox', 'wolf', 'rabbit', 'pigeon', 'deer', 'peacock', 'eagle', 'elephant', 'rabbit', 'pigeon',
  'rabbit', 'pigeon', 'panther', 'bear', 'fox', 'wolf', 'deer', 'peacock', 'rabbit', 'pigeon',
];

/** Each animal's group: twenty segments a group. */
export const ANIMAL_GROUP = {
  pigeon: 'birds', peacock: 'birds', eagle: 'birds',
  rabbit: 'grazers', deer: 'grazers', elephant: 'grazers',
  fox: 'hunters', wolf: 'hunters', panther: 'hunters', bear: 'hunters', lion: 'hunters', tiger: 'hunters',
};

/** The drawn segment {position, animal, group} of ring position `position` (0..59). */
export const animalAt = (position) => {
  const animal = ANIMAL_RING[position];
  return { position, animal, group: ANIMAL_GROUP[animal] };
};

/** The draw of the float stream `floatOf`: a sixtieth of float 0 per segment. */
export function animalDraw(floatOf) {
  return animalAt(Math.min(ANIMAL_RING.length - 1, Math.floor(floatOf(0) * ANIMAL_RING.length)));
}
