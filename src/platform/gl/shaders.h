// The three programs the game is drawn with. Colours are premultiplied throughout, so one blend
// function serves both covering and adding light. Fragment work is kept small: on a software renderer
// it is the cost of the frame.
#pragma once

namespace platform::shaders {

// Dividing by the atlas's current size lets one vertex serve pages of different widths: texel 256
// becomes 0.25 on a page 1024 wide and 0.125 on one 2048 wide.
inline constexpr char kFlatVertex[] = R"(
uniform vec2 screenSize;
uniform sampler2D atlas;  // places in it come in pixels, as its pages grow
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 color;
out vec2 uv;
out vec4 tint;

void main() {
    uv = positionAndUv.zw / vec2(textureSize(atlas, 0));
    tint = color;
    gl_Position = vec4(positionAndUv.xy / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// The noise stays within 0.5 / 260 = 0.00192, just below the 0.00196 that is half a step of an
// 8-bit channel. Alpha gets none, so what the blend covers is unchanged.
inline constexpr char kFlatFragment[] = R"(
uniform sampler2D atlas;
in vec2 uv;
in vec4 tint;
out vec4 pixel;

void main() {
    // Just under half a level of noise either way: it hides banding in glows and leaves exact colours alone.
    float dither = (fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5) / 260.0;
    pixel = texture(atlas, uv) * tint + vec4(vec3(dither), 0.0);
})";

// Each column of toScreen is one row of an affine transform; the cross products are its cofactors,
// which turn normals correctly under uneven scales. The rim test and the seen test share the
// threshold -1e-4 and must change together. With an edge width of 2, a crease reaches 1.5 pixels
// and a rim 2.8. A face turned away puts its corners on one point and so draws nothing, which
// needs them to share a normal. Scatter at 1 shrinks a piece to a point five times as far out.
inline constexpr char kMeshVertex[] = R"(
uniform vec2 screenSize;
uniform sampler2D atlas;
uniform vec2 depthRange;
uniform float smoothCosine;

layout(location = 0) in vec4 position;
layout(location = 1) in vec4 normal;
layout(location = 2) in vec4 toEdges;
layout(location = 3) in mat3x4 beyond;
layout(location = 6) in vec3 pieceCentre;

layout(location = 7) in mat3x4 toScreen;
layout(location = 10) in vec4 face;
layout(location = 11) in vec4 edge;
layout(location = 12) in vec4 mark;
layout(location = 13) in vec4 markRegion;
layout(location = 14) in vec3 emission;
layout(location = 15) in vec3 style;  // edge width, shading, scatter

out vec4 edgeDistance;
out vec2 markUv;
flat out vec4 faceColor, edgeColor, markColor, region, lineReach, rimBias;

const vec3 kToLight = vec3(-0.05, 0.22, -0.97);
const float kNever = 1e4;
const float kScatterReach = 5.0;

void main() {
    // The line of sight in the mesh's own space; found this way it survives mirrored and flat scales.
    vec3 x = toScreen[0].xyz, y = toScreen[1].xyz, z = toScreen[2].xyz;
    float handedness = dot(cross(x, y), z) < 0.0 ? -1.0 : 1.0;
    mat3 turnNormal = mat3(cross(y, z), cross(z, x), cross(x, y)) * handedness;
    vec3 sight = normalize(turnNormal[2]);
    vec3 facing = normalize(normal.xyz * turnNormal);

    vec4 turnedAway = beyond * sight;
    vec4 rim = step(-1e-4, turnedAway);
    // Near the rim of a curved surface the faces are too thin to hold its line, so their neighbours help.
    vec4 crease = max(step(beyond * normal.xyz, vec4(smoothCosine)), step(-0.2, turnedAway));
    // A crease is inked by half from either face; the rim has only this one, and is drawn inside it.
    lineReach = mix(mix(vec4(-kNever), vec4(0.5 * style.x + 0.5), crease), vec4(style.x + 0.8), rim);
    rimBias = (1.0 - rim) * kNever;

    float lit = max(dot(facing, kToLight), 0.0);
    float light = mix(1.0, 0.44 + 0.82 * lit * lit, style.y);
    faceColor = vec4(face.rgb * light + emission, face.a);
    edgeColor = vec4(edge.rgb + emission, edge.a);
    markColor = mark;
    region = markRegion / vec2(textureSize(atlas, 0)).xyxy;
    edgeDistance = toEdges;
    markUv = vec2(position.w, normal.w);

    vec3 scattered = mix(position.xyz, pieceCentre * kScatterReach, style.z);
    vec3 onScreen = vec4(scattered, 1.0) * toScreen;
    vec3 fraction = vec3(onScreen.xy / screenSize, (onScreen.z - depthRange.x) / (depthRange.y - depthRange.x));
    bool seen = dot(normal.xyz, sight) < -1e-4;
    gl_Position = vec4(seen ? fraction * 2.0 - 1.0 : vec3(0.0), 1.0);
})";

// Dividing a distance by the length of its screen gradient gives pixels at any scale or tilt; the
// 1e-12 prevents a division by zero where it is constant. With a reach of 1.5, ink is full up to
// 0.5 pixels from the edge, half at 1 and gone at 1.5. Coverage fades only at a rim, where the
// bias is zero.
inline constexpr char kMeshFragment[] = R"(
uniform sampler2D atlas;
in vec4 edgeDistance;
in vec2 markUv;
flat in vec4 faceColor, edgeColor, markColor, region, lineReach, rimBias;
out vec4 pixel;

float least(vec4 v) { return min(min(v.x, v.y), min(v.z, v.w)); }

void main() {
    vec4 dx = dFdx(edgeDistance), dy = dFdy(edgeDistance);
    vec4 pixelsAway = edgeDistance * inversesqrt(dx * dx + dy * dy + 1e-12);
    float line = clamp(-least(pixelsAway - lineReach), 0.0, 1.0);
    float coverage = clamp(least(pixelsAway + rimBias), 0.0, 1.0);

    vec4 marking = texture(atlas, region.xy + region.zw * clamp(markUv, 0.0, 1.0)) * markColor;
    pixel = mix(faceColor * (1.0 - marking.a) + marking, edgeColor, line) * coverage;
})";

// Needs three vertices and no attributes: ids 0, 1 and 2 give corners (-1, -1), (3, -1) and (-1,
// 3), one triangle that covers the whole screen.
inline constexpr char kFilterVertex[] = R"(
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// Parting grows with the square of the distance from the centre: halfway to the side it is a
// quarter of aberration. An outline widens it, as samples that coincide show no contrast. With
// both off, the picture passes unchanged.
inline constexpr char kFilterFragment[] = R"(
uniform sampler2D picture;
uniform vec2 screenSize;
uniform float aberration;
uniform vec3 outline;
in vec2 uv;
out vec4 pixel;

// Both effects come from the same three samples.
void main() {
    vec2 fromCentre = uv * 2.0 - 1.0;
    vec2 parting = fromCentre * length(fromCentre) * aberration;
    if (outline != vec3(0.0)) parting += 2.0 / screenSize;

    vec4 here = texture(picture, uv);
    vec3 before = texture(picture, uv - parting).rgb;
    vec3 after = texture(picture, uv + vec2(parting.x, aberration == 0.0 ? -parting.y : parting.y)).rgb;
    float contrast = dot(abs(before - here.rgb) + abs(after - here.rgb), vec3(0.5));
    vec3 color = aberration == 0.0 ? here.rgb : vec3(before.r, here.g, after.b);
    // The screen is opaque throughout; a layer keeps its clear parts, where an outline adds light.
    pixel = vec4(color + outline * contrast, here.a);
})";

}  // namespace platform::shaders
