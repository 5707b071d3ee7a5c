// The frame's light and air. Its colours are linear.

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
