<CsoundSynthesizer>
<CsInstruments>
; The credits: the Oracle's and the Princess's tunes, home at last in C major.
#include "music.inc"

Tempo 104, 4
Harmony "C2 G3 C4 E4 G4 | G2 G3 B3 D4 G4 | A2 A3 C4 E4 A4 | F2 A3 C4 F4 A4"
Harmony "C2 G3 C4 E4 G4 | E2 G3 B3 E4 G4 | F2 A3 C4 F4 A4 | G2 G3 B3 D4 G4"

Part "Pad", 1, 24, -7, "*"
Part "Keys", 1, 24, -11, "1 3 2 4 1 3 7 4", 0, -0.35
Part "Sub", 1, 8, -8, "0"
Part "Bass", 9, 24, -4, "0 - - 0 0 - 5 ."
Part "Bell", 1, 8, -4, "E5 - - A5 - - G5 - | D5 | E5 - - G5 - - C5 - | A4 | E5 - - G5 - - C6 - | B5 - - G5 - - E5 - | A5 - - F5 - - C5 - | D5", 0, 0.2
Part "Flute", 9, 16, -3, "E5 - G5 A5 | B5 - - G5 | A5 - C6 A5 | F5 | E5 - G5 C6 | B5 - - G5 | A5 - G5 F5 | D5 - - .", 0, 0.2
Part "Lead", 17, 24, -4, "G5 - - E5 - - C6 - | B5 - - G5 - - D6 - | C6 - B5 A5 | A5 - - . | G5 - - E5 - - C5 - | E5 - G5 B5 | A5 - C6 A5 | G5 - - .", 0, 0.1
Part "Choir", 17, 24, -8, "*"
Part "Kick", 5, 24, -7, "x . . o x . . ."
Part "Snare", 9, 24, -12, ". x . x"
Part "Shaker", 9, 24, -15, "o x o x o x o x", 0, 0.4
Mix 24, -22, 0.65
</CsInstruments>
</CsoundSynthesizer>
