#pragma once

// The one mixer that every source passes through. Its settings outlive a scene.
namespace engine::Mixer {

// This level, and any below it, is silence.
inline constexpr float kSilentLevel = -80;

// In decibels; 0, the loudest, leaves the sources as they are.
float Level();
void SetLevel(float decibels);

// Moves to a weighted mix of the two snapshots, evenly over real seconds; at once if they are 0.
void BlendSnapshots(float normal, float muffled, float seconds);
// Where the blend stands: 0 is the normal snapshot and 1 the muffled one.
float Muffling();

}  // namespace engine::Mixer
