<CsoundSynthesizer>
<CsInstruments>
; The false Princess: the true one's tune on a music box with bent teeth, in A minor.
#include "music.inc"

Tempo 132, 3
Harmony "A2 A3 C4 E4 A4 | E2 G#3 B3 E4 G#4 | F2 A3 C4 F4 A4 | D#2 A3 C4 D#4 A4"
Harmony "D2 A3 D4 F4 A4 | A2 A3 C4 E4 A4 | Bb1 Bb3 D4 F4 A4 | E2 G#3 D4 E4 B4"

Part "Bass", 1, 32, -4, "0 . ."
Part "Pluck", 1, 32, -8, ". . * . * ."
Part "Pad", 9, 32, -11, "*"
Part "Glass", 1, 16, -5, "E5 A5 B5 | B5 - G#5 | A5 C6 A5 | D#5 | F5 A5 D6 | C6 - A5 | Bb5 A5 F5 | E5", 0, 0.2
; A copy a quarter of a semitone flat makes the tune sour as it repeats.
Part "Glass", 9, 16, -10, "E5 A5 B5 | B5 - G#5 | A5 C6 A5 | D#5 | F5 A5 D6 | C6 - A5 | Bb5 A5 F5 | E5", -0.02, -0.5
Part "Wisp", 17, 32, -6, "C5 - E5 | B4 - E5 | F5 E5 C5 | C5 - D#5 | D5 - F5 | E5 C5 A4 | D5 - Bb4 | G#4", 0, -0.2
Part "Metal", 25, 32, -15, "9 8 7 8 7 6", 0, 0.5
Part "Kick", 1, 32, -8, "x . ."
Part "Hat", 1, 32, -17, ". x o", 0, 0.4
Mix 32, -23, 0.55
</CsInstruments>
</CsoundSynthesizer>
