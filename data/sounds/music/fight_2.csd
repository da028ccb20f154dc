<CsoundSynthesizer>
<CsInstruments>
; Fights, added in the last phase: the lead and the choir.
#include "music.inc"
#include "fight.inc"

Part "Lead", 1, 8, -2, "A4 - - E5 - - D5 E5 | C5 - A4 . | F5 - - E5 - - C5 - | D5 - B4 G4 | A4 - - E5 - - G5 - | A5 - E5 . | F5 - - A5 - - D5 - | E5 - G#5 -"
Part "Lead", 9, 24, -2, "A5 - - G5 A5 - E5 - | C6 - B5 A5 | A5 - - F5 - - C6 - | B5 - G5 D5 | E5 - A5 - C6 - B5 A5 | E5 - - G5 | F5 - A5 D6 | B5 - G#5 E5"
Part "Choir", 1, 24, -6, "*", 1
Part "Snare", 4, 24, -9, ". . . . . . . . o o o o x o x x | . | . | ."
Part "Puff", 1, 24, -10, "A8 | . | . | ."
Part "Rise", 8, 24, -14, "A7 | . | . | . | . | . | . | ."
Mix giFightBars, -27, 0.5
</CsInstruments>
</CsoundSynthesizer>
