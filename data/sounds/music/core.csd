<CsoundSynthesizer>
<CsInstruments>
; The Core: the Oracle's question answered by organ and the whole machine, in A minor.
#include "music.inc"

Tempo 116, 4
Harmony "A1 A3 C4 E4 A4 | F2 A3 C4 F4 A4 | C2 G3 C4 E4 G4 | G2 G3 B3 D4 G4"
Harmony "D2 A3 D4 F4 A4 | F2 A3 C4 F4 A4 | E2 A3 B3 E4 A4 | E2 G#3 B3 E4 G#4"

Part "Organ", 1, 24, -11, "*"
Part "Bass", 1, 24, -4, "0 0 0 0 0 0 5 0"
Part "Pluck", 1, 24, -10, "1 2 3 4 7 4 3 2 1 2 3 4 8 7 4 3", 0, -0.4
Part "Bell", 1, 8, -5, "E5 - - A5 - - G5 - | F5 | E5 - - G5 - - C5 - | D5", 0, 0.3
Part "Choir", 9, 24, -10, "*", 1
Part "Brass", 9, 16, -4, "E4 - - A4 - - B4 - | C5 - - A4 - - F4 - | G4 - - C5 - - E5 - | D5 | F5 - - E5 - - D5 - | C5 - A4 C5 | B4 | E5 - - .", 0, 0.1
Part "Lead", 17, 24, -3, "E5 - - A5 - - B5 - | C6 - - A5 - - F5 - | G5 - - E5 - - C6 - | B5 | D6 - - A5 - - F5 - | A5 - C6 A5 | B5 - A5 - | G#5 - E5 .", 0, 0.1
Part "Kick", 1, 8, -5, "x . x ."
Part "Kick", 9, 24, -5, "x x x x"
Part "Snare", 9, 24, -10, ". x . x"
Part "Hat", 5, 24, -15, "o x o x o x o x", 0, 0.4
Part "Boom", 1, 24, -7, "A1 . | . | . | . | . | . | . | ."
Part "Rise", 8, 24, -17, "A7 | . | . | . | . | . | . | ."
Mix 24, -22.5, 0.65
</CsInstruments>
</CsoundSynthesizer>
