<CsoundSynthesizer>
<CsInstruments>
; Dialogues: sparse and slow, leaving room for the voices, in D dorian.
#include "music.inc"

Tempo 66, 4
Harmony "D2 F3 A3 C4 E4 | A2 G3 A3 C4 E4 | F2 G3 A3 C4 E4 | G2 G3 A3 B3 D4"

Part "Pad", 1, 12, -6, "*"
Part "Sub", 1, 12, -11, "0"
Part "Mallet", 1, 12, -13, "2 4 2 4", 0, -0.4
Part "Keys", 1, 12, -2, ". A4 D5 E5 | C5 | . A4 G4 E4 | D4 | . | . E5 G5 E5 | A4 - C5 - | B4 | . F5 E5 D5 | E5 - A4 - | . | . G4 A4 B4", 0, 0.25
Part "Glass", 2, 12, -18, ". . . 9 | . | .", 0, 0.6
Mix 12, -26, 0.9
</CsInstruments>
</CsoundSynthesizer>
