<CsoundSynthesizer>
<CsInstruments>
; The Oracle: a calm question on bells over rippling plucks, in A minor.
#include "music.inc"

Tempo 100, 4
Harmony "A2 A3 C4 E4 B4 | F2 A3 C4 E4 G4 | C2 G3 C4 E4 G4 | G2 G3 B3 D4 A4"
Harmony "A2 A3 C4 E4 B4 | F2 A3 C4 E4 G4 | D2 A3 C4 F4 A4 | E2 G3 B3 D4 G4"

Part "Pad", 1, 24, -8, "*"
Part "Sub", 1, 24, -7, "0 - - 0 - - 0 ."
Part "Pluck", 1, 16, -9, "1 3 2 4 . 3 2 3", 0, -0.3
Part "Pluck", 17, 24, -11, "1 2 3 4 7 4 3 2 1 . 3 4 8 4 3 .", 0, -0.3
Part "Bell", 1, 8, -4, "E5 - - A5 - - G5 - | E5 - - - . . C5 D5 | E5 - - G5 - - C5 - | D5 | E5 - - A5 - - B5 - | C6 - - A5 - - G5 - | A5 - - F5 - - D5 - | E5", 0, 0.2
Part "Flute", 9, 16, -5, "A4 - C5 E5 | G5 - - E5 | E5 - D5 C5 | B4 - - . | A4 - C5 E5 | A5 - G5 E5 | F5 - E5 D5 | B4 - - .", 0, 0.2
Part "Glass", 17, 24, -9, "8 . . 9 . . 7 . | . . 8 . 7 . . .", 0, 0.4
Part "Kick", 1, 20, -7, "x . . . x . . . | x . . . x . . o"
Part "Shaker", 5, 24, -16, "o x o x o x o x", 0, 0.4
Part "Snare", 9, 16, -15, ". x . x"
Part "Rise", 8, 24, -22, "A7 | . | . | . | . | . | . | ."
Mix 24, -23, 0.6
</CsInstruments>
</CsoundSynthesizer>
