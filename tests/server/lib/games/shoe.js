// The eight-deck shoe the two-card tables deal from (its numbering and draw shared with the
// verifier page, public/fair/cards.js).

export { SHOE, shoeCard, twoFromShoe } from '../../public/fair/cards.js';
