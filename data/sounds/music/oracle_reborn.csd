<CsoundSynthesizer>
<CsInstruments>
; The Oracle reborn: her old question, rebuilt fast and electric, in A dorian.
#include "music.inc"

Tempo 124, 4
Harmony "A1 A3 C4 E4 B4 | D2 A3 D4 F#4 A4 | C2 G3 C4 E4 G4 | G2 G3 B3 D4 A4"
Harmony "A1 A3 C4 E4 B4 | C2 A3 C4 E4 G4 | D2 A3 D4 F#4 A4 | E2 G3 B3 D4 G4"

Part "Pad", 1, 24, -8, "*"
Part "Bass", 1, 16, -3, ". 0 . 0 . 0 5 0"
Part "Sub", 17, 24, -8, "0"
Part "Pluck", 1, 24, -10, "1 3 4 1 3 4 2 3 7 2 3 7 4 3 2 3", 0, -0.35
Part "Lead", 1, 16, -5, "E5 - - A5 - - G5 - | F#5 - - - . . D5 . | E5 - - G5 - - C5 - | D5 - - . | E5 - - A5 - - B5 - | C6 - - A5 - - G5 - | A5 - - F#5 - - D5 - | E5 - - .", 0, 0.2
Part "Chip", 9, 16, -16, "9 . . 8 . . 7 . . 9 . . 8 . 7 .", 0, 0.6
Part "Bell", 17, 24, -6, "A5 . E5 B5 | A5 . F#5 . | G5 . E5 C6 | B5", 0, 0.2
Part "Kick", 1, 16, -5, "x x x x"
Part "Kick", 21, 24, -7, "x . x ."
Part "Hat", 1, 24, -14, ". x . x . x o x", 0, 0.3
Part "Snare", 9, 16, -11, ". x . x"
Part "Rise", 24, 24, -16, "A7"
Mix 24, -23, 0.45
</CsInstruments>
</CsoundSynthesizer>
