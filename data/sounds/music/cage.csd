<CsoundSynthesizer>
<CsInstruments>
; The Cage: machinery pacing in five beats, in A phrygian.
#include "music.inc"

Tempo 112, 5
Harmony "A1 A3 C4 E4 A4 | A1 Bb3 D4 F4 A4 | A1 A3 C4 E4 G4 | G1 G3 Bb3 D4 G4"

Part "Growl", 1, 16, -4, "0 - . 0 - . 0 . 5 ."
Part "Pad", 1, 16, -8, "*"
Part "Metal", 1, 16, -13, "1 . . 3 . . 1 . 4 . | 1 . . 3 . . 2 2 . .", 0, -0.5
Part "Organ", 5, 12, -9, "E5 - - C5 A4 | Bb4 - - D5 F5 | E5 - - G5 E5 | D5 - - Bb4 . | A4 - - C5 E5 | F5 - - E5 D5 | C5 - - E5 C5 | Bb4 - - G4 .", 0, 0.2
Part "Chip", 9, 16, -15, "4 3 2 4 3 2 7 3 8 3", 0, 0.5
Part "Bell", 13, 16, -7, "E5 | F5 | G5 | D5"
Part "Kick", 1, 16, -5, "x . . x . . x . . ."
Part "Snare", 1, 16, -12, ". . . . x"
Part "Hat", 1, 16, -16, "x o o x o o x o x o", 0, 0.3
Part "Puff", 2, 16, -17, ". . . . A6 | .", 0, -0.6
Mix 16, -23, 0.4
</CsInstruments>
</CsoundSynthesizer>
