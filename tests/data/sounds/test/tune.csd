<CsoundSynthesizer>
<CsInstruments>
nchnls = 2
#include "tones.inc"
</CsInstruments>
<CsScore>
; Long enough to be streamed. The pitches are the centres of spectrum bands 2 and 8.
i "Tone" 0 3.2 0.5 689.0625
i "Tone" 3.2 3.2 0.5 2756.25
</CsScore>
</CsoundSynthesizer>
