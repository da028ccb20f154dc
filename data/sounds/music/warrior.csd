<CsoundSynthesizer>
<CsInstruments>
; The Warrior: war drums and a galloping riff, in D minor.
#include "music.inc"

Tempo 138, 4
Harmony "D2 A3 D4 F4 A4 | D2 A3 D4 F4 A4 | Bb1 Bb3 D4 F4 Bb4 | C2 G3 C4 E4 G4"
Harmony "D2 A3 D4 F4 A4 | F2 A3 C4 F4 A4 | G2 G3 Bb3 D4 G4 | A1 A3 D4 E4 A4"

Part "Growl", 1, 24, -4, "0 . 0 0 0 . 0 0 0 . 0 0 5 . 0 0"
Part "Brass", 1, 8, -4, "* - . * - . * . | * - . . . . . ."
Part "Choir", 9, 24, -7, "*"
Part "Brass", 9, 24, -3, "D5 - - A4 D5 - E5 - | F5 - - E5 D5 - A4 - | Bb4 - - D5 F5 - - - | E5 - C5 G4 | D5 - - A4 D5 - F5 - | A5 - - G5 F5 - C5 - | D5 - - Bb4 G5 - F5 - | E5 - - .", 0, 0.15
Part "Pluck", 17, 24, -12, "4 2 3 2 4 2 7 2 4 2 3 2 8 7 4 3", 0, -0.5
Part "Tom", 1, 24, -7, "D2 . . A2 . . D3 . | D2 . . A2 . D3 A2 A2", 0, -0.2
Part "Kick", 1, 24, -5, "x . . x x . . ."
Part "Snare", 1, 24, -8, ". x . x | . x . x | . x . x | . . . . x . . . . . o o x o x x"
Part "Hat", 9, 24, -15, "x o x o x o x o", 0, 0.4
Part "Boom", 1, 24, -9, "D2 . | . | . | . | . | . | . | ."
Mix 24, -23, 0.35
</CsInstruments>
</CsoundSynthesizer>
