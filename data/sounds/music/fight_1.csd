<CsoundSynthesizer>
<CsInstruments>
; Fights, added in the second phase: racing plucks, stabs and toms.
#include "music.inc"
#include "fight.inc"

Part "Pluck", 1, 16, -4, "1 3 4 1 3 4 7 4 1 3 4 1 8 7 4 3", 0, -0.4
Part "Chip", 17, 24, -6, "8 4 7 3 4 2 3 1 8 4 7 3 9 8 7 4", 0, -0.4
Part "Brass", 1, 24, -3, ". . * . . * . . | . . * . . * . *"
Part "Tom", 1, 24, -5, ". | . . . . . . A2 A2 | . | . . . . . . . . E3 . E3 D3 . A2 A2 .", 0, 0.3
Part "Shaker", 1, 24, -12, "x o o o x o o o x o o o x o x o", 0, 0.6
Mix giFightBars, -28, 0.35
</CsInstruments>
</CsoundSynthesizer>
