<CsoundSynthesizer>
<CsInstruments>
; The Guardian: a steady watch, horns over a marching bass, in D dorian.
#include "music.inc"

Tempo 108, 4
Harmony "D2 A3 D4 F4 A4 | D2 A3 C4 F4 A4 | C2 G3 C4 E4 G4 | G2 G3 B3 D4 G4"
Harmony "D2 A3 D4 F4 A4 | F2 A3 C4 F4 A4 | G2 G3 B3 D4 G4 | A2 A3 C4 E4 A4"

Part "Pad", 1, 16, -8, "*"
Part "Bass", 1, 16, -4, "0 - . 0 0 - . . 0 - . 0 5 - 0 ."
Part "Mallet", 1, 16, -10, "2 . 2 3 . 2 4 .", 0, -0.4
Part "Brass", 1, 8, -4, "D4 - - A4 A4 - - - | G4 F4 E4 F4 D4 - - - | E4 - - G4 C5 - - - | B4 - G4 . | D4 - - A4 A4 - - - | C5 - A4 - F4 - A4 - | B4 - - D5 B4 - G4 - | A4 - - .", 0, 0.15
Part "Lead", 9, 16, -5, "D5 - - E5 F5 - - - | E5 - D5 - A4 - - - | C5 - - D5 E5 - G5 - | D5 - - . | F5 - - E5 D5 - - - | A5 - - G5 F5 - C5 - | D5 - B4 G4 | A4 - E4 .", 0, 0.15
Part "Brass", 9, 16, -8, "* . . * . . . ."
Part "Kick", 1, 16, -5, "x . x ."
Part "Snare", 1, 16, -12, ". . . . x . . . . . . . x . o o | . . . . x . . o . . o . x o o o"
Part "Tom", 4, 16, -8, ". . . . D3 D3 A2 A2 | . | . | ."
Part "Hat", 9, 16, -16, "o x o x o x o x", 0, 0.4
Mix 16, -23, 0.4
</CsInstruments>
</CsoundSynthesizer>
