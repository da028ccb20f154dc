<CsoundSynthesizer>
<CsInstruments>
; The map: a light, ticking journey, in G mixolydian.
#include "music.inc"

Tempo 104, 4
Harmony "G2 G3 A3 D4 G4 | F2 A3 C4 F4 G4 | C2 G3 C4 E4 G4 | D2 A3 C4 D4 A4"

Part "Pad", 1, 16, -9, "*"
Part "Bass", 1, 16, -6, "0 . . 0 . . 5 ."
Part "Mallet", 1, 16, -7, "1 . 3 4 . 2 . 4 1 . 3 . 7 . 4 .", 0, -0.35
Part "Glass", 1, 8, -8, "D5 . G5 A5 | C6 . A5 . | G5 . E5 G5 | D5", 0, 0.4
Part "Chip", 9, 16, -10, "G5 - D5 . B4 - D5 . | C5 - F5 . A5 - - . | G5 - E5 . C5 - E5 . | D5 - . . | G5 - A5 . B5 - G5 . | A5 - F5 . C5 - - . | E5 - G5 . E5 - C5 . | A4 - . .", 0, 0.3
Part "Kick", 1, 16, -10, "x . x ."
Part "Hat", 1, 16, -19, "o o x o o o x o", 0, 0.5
Mix 16, -24, 0.5
</CsInstruments>
</CsoundSynthesizer>
