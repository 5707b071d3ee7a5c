// What every shader of the 3D view starts with. Colours in the frame block are linear; a material's colours arrive as
// they look on the screen, so pass them through linear() before lighting with them.

// The layout mirrors FrameValues in engine/render/frame_values.h.
layout(std140) uniform Frame {
    mat4 viewProjection;
    mat4 toShadow;
    vec3 eye;
    float time;        // Scaled seconds: it stops with the game.
    vec3 toLight;
    float fogDensity;
    vec3 toSun;
    float pixelSize;   // The world size of one pixel at distance 1.
    vec3 cameraRight;
    vec3 cameraUp;
    vec3 light;
    vec3 skyFill;      // RenderSettings.ambientSky
    vec3 groundFill;   // RenderSettings.ambientGround
    vec3 rim;
    vec3 zenith;
    vec3 midSky;
    vec3 horizon;      // RenderSettings.fogColor
    vec3 sunGlow;
    vec3 cloudLit;
    vec3 cloudShade;
};

float sq(float x) { return x * x; }
vec3 linear(vec3 screenColor) { return screenColor * screenColor; }

// A cheap stand-in for pow(cosine, tightness).
float lobe(float cosine, float tightness) { return 1. / sq(1. + (1. - cosine) * tightness); }

// Turns linear light into a screen colour: the highlight shoulder and gamma, here instead of in a full-screen pass.
vec4 develop(vec3 color) {
    vec3 hot = max(color - .6, 0.);
    return vec4(sqrt(clamp(color, 0., .6) + hot / (1. + hot * 1.7)), 1.);
}

#include "air.glsl"

#ifdef VERTEX
#define vary out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aModelRow0;
layout(location = 5) in vec4 aModelRow1;
layout(location = 6) in vec4 aModelRow2;
layout(location = 7) in vec4 aTint;

mat4 modelMatrix() { return transpose(mat4(aModelRow0, aModelRow1, aModelRow2, vec4(0., 0., 0., 1.))); }

vec3 worldPosition() {
    vec4 point = vec4(aPosition, 1.);
    return vec3(dot(aModelRow0, point), dot(aModelRow1, point), dot(aModelRow2, point));
}

// Not of unit length, and exact only under even scaling.
vec3 worldNormal() {
    return vec3(dot(aModelRow0.xyz, aNormal), dot(aModelRow1.xyz, aNormal), dot(aModelRow2.xyz, aNormal));
}
#else
#define vary in
out vec4 pixel;

// Add this to a smooth gradient to hide its banding.
float dither() { return (fract(dot(gl_FragCoord.xy, vec2(.7549, .5698))) - .5) / 255.; }
#endif
