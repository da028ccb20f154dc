<CsoundSynthesizer>
<CsInstruments>
; The Princess: a tender waltz for flute and harp, in C major.
#include "music.inc"

Tempo 96, 3
Harmony "C2 G3 C4 E4 G4 | G2 G3 B3 D4 G4 | F2 A3 C4 F4 A4 | C2 G3 C4 E4 G4"
Harmony "D2 A3 D4 F4 A4 | A2 A3 C4 E4 A4 | F2 A3 C4 E4 A4 | G2 G3 C4 D4 G4"

Part "Pad", 1, 24, -9, "*"
Part "Sub", 1, 24, -9, "0"
Part "Keys", 1, 24, -10, "1 2 3 4 7 3", 0, -0.35
Part "Flute", 1, 8, -4, "E5 G5 A5 | B5 - G5 | A5 C6 A5 | E5 | F5 A5 D6 | C6 - A5 | A5 G5 E5 | D5", 0, 0.2
Part "Flute", 9, 16, -4, "E5 - - D5 C5 - | D5 - G5 | A5 - - G5 F5 - | G5 - E5 | D5 E5 F5 | E5 - C5 | A4 C5 E5 | D5 - .", 0, 0.2
Part "Bell", 17, 24, -5, "E5 G5 A5 | B5 - G5 | A5 C6 A5 | E5 | F5 A5 D6 | C6 - A5 | A5 G5 E5 | D5", 0, 0.3
Part "Choir", 17, 24, -10, "8 | 7 | 7 | 4", 0, -0.2
Part "Kick", 1, 24, -11, "x . ."
Part "Shaker", 9, 24, -18, ". . x o x o", 0, 0.5
Mix 24, -23, 0.75
</CsInstruments>
</CsoundSynthesizer>
