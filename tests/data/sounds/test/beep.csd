<CsoundSynthesizer>
<CsInstruments>
nchnls = 1
#include "tones.inc"
</CsInstruments>
<CsScore>
; Short enough to be kept decoded. A whole number of cycles, so that it loops cleanly.
i "Tone" 0 0.5 0.5 440
</CsScore>
</CsoundSynthesizer>
